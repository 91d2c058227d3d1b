#pragma once
// An incoming push message. Its deep link is the first of the data keys "deeplink", "Deeplink",
// "deepLink" and "DeepLink" (exact case) that is present; a null value there gives no link.

#include "core/maybe/Maybe.h"

#include <map>
#include <string>

namespace Norvale::LocalNotifications {

class PushNotificationMessage {
  public:
    // A value may be null, as the sender's data allows.
    using DataMap = std::map<std::string, Functional::Maybe::Maybe<std::string>>;

    PushNotificationMessage() = default;
    PushNotificationMessage(std::string id, Functional::Maybe::Maybe<DataMap> data,
                            bool notificationWasOpened, Functional::Maybe::Maybe<std::string> error)
        : Id(std::move(id)),
          Data(std::move(data)),
          Error(std::move(error)),
          NotificationWasOpened(notificationWasOpened) {}

    Functional::Maybe::Maybe<std::string> Deeplink() const;

    std::string Id;
    Functional::Maybe::Maybe<DataMap> Data;
    Functional::Maybe::Maybe<std::string> Error;
    bool NotificationWasOpened = false;
};

}  // namespace Norvale::LocalNotifications
