#pragma once
// The platform side of the notifications library: hands notifications to the phone's
// notification system.

#include "platform/notifications/Date.h"
#include "platform/notifications/Notification.h"

#include <string>

namespace Norvale::LocalNotifications {

class INotificationScheduler {
  public:
    virtual ~INotificationScheduler() = default;

    virtual void SetAndroidChannelId(const std::string& channelId) = 0;
    virtual void SetAndroidChannelName(const std::string& channelName) = 0;
    virtual void Schedule(const Notification& notification, const Date& date) = 0;
    // Cancels the notifications not yet shown.
    virtual void CancelAll() = 0;
    // Removes the notifications already shown.
    virtual void ClearAll() = 0;
    virtual void ClearBadgeNumber() = 0;
    virtual bool NotificationsEnabled() = 0;
};

}  // namespace Norvale::LocalNotifications
