#pragma once
// The phone's local notifications as the game uses them: schedule one at a moment, cancel every
// scheduled one, name the Android channel.

#include <string>

namespace Norvale::LocalNotifications {
class Date;
struct Notification;
}  // namespace Norvale::LocalNotifications

namespace Norvale::Features::Notifications {

class ILocalNotificator {
  public:
    virtual ~ILocalNotificator() = default;

    virtual void Schedule(const LocalNotifications::Notification& notification,
                          const LocalNotifications::Date& date) = 0;
    virtual void CancelAll() = 0;
    // Sets the Android channel's id to `name`.
    virtual void SetAndroidChannelName(const std::string& name) = 0;
};

}  // namespace Norvale::Features::Notifications
