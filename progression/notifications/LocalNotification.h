#pragma once
// A notification with the moment it is due, as handed to the phone's scheduler.
//
//   LocalNotification{notification, "reengagement_0", Date::FromSeconds(360)}.ToString()
//       -> "notification: Norvale.LocalNotifications.Notification,
//           notificationType: reengagement_0, date: 06/01/2026 12:06"

#include "platform/notifications/Date.h"
#include "platform/notifications/Notification.h"

#include <string>

namespace Norvale::Features::Notifications {

struct LocalNotification {
    LocalNotifications::Notification notification;
    std::string notificationType;
    LocalNotifications::Date date;

    // The notification is named by its type, the date written month/day/year hours:minutes
    // (24-hour clock), whatever the device's language.
    std::string ToString() const;
};

}  // namespace Norvale::Features::Notifications
