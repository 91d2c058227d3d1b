#pragma once
// A notification waiting for the application's next pause, due that many seconds after it.

#include <cstdint>
#include <string>

namespace Norvale::Features::Notifications {

struct ScheduledNotificationFromPause {
    std::int64_t SecondsFromPause = 0;
    std::string NotificationType;
    std::string Message;
    std::string Title;
    std::string Deeplink;
};

}  // namespace Norvale::Features::Notifications
