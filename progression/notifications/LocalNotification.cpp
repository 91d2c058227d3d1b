/*
 * Writes a notification as one line for the log: its C++ type name with dots, its notificationType
 * and its due time. The title and message are left out.
 */
#include "progression/notifications/LocalNotification.h"

#include "core/logger/LogCaller.h"
#include "platform_if/runtime/TypeName.h"
#include "platform_if/time/WallClock.h"

namespace Norvale::Features::Notifications {

std::string LocalNotification::ToString() const {
    return "notification: " +
           Logger::LogCaller::DottedName(System::TypeName<LocalNotifications::Notification>()) +
           ", notificationType: " + notificationType +
           ", date: " + Platform::FormatLocalTime(date.Value(), "%m/%d/%Y %H:%M");
}

}  // namespace Norvale::Features::Notifications
