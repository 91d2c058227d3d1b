/*
 * Each public method wraps the one shared service in a short-lived action object and executes it
 * at once, so the service built in the constructor is the only state kept between calls.
 */
#include "progression/notifications/LocalNotificator.h"

#include "platform/notifications/AndroidNotificationScheduler.h"
#include "platform/notifications/FakePushNotificationsMessageReceiverHandler.h"
#include "platform/notifications/FakePushNotificationsRegistrationHandler.h"
#include "platform/notifications/NotificationActions.h"
#include "platform/notifications/NotificationService.h"

namespace Norvale::Features::Notifications {

using namespace LocalNotifications;

// The scheduler is made while service_ is still being initialised, so an exception from it leaves
// no half-built notificator behind. GetNotificationsScheduler is static and therefore cannot read
// a member too early.
LocalNotificator::LocalNotificator()
    : service_(std::make_shared<NotificationService>(
          std::make_shared<FakePushNotificationsRegistrationHandler>(),
          std::make_shared<FakePushNotificationsMessageReceiverHandler>(),
          GetNotificationsScheduler())) {}

std::shared_ptr<INotificationScheduler> LocalNotificator::GetNotificationsScheduler() {
    return std::make_shared<AndroidNotificationScheduler>();
}

void LocalNotificator::Schedule(const Notification& notification, const Date& date) {
    ScheduleNotification(service_).Execute(notification, date);
}

void LocalNotificator::CancelAll() {
    CancelNotifications(service_).Execute();
}

void LocalNotificator::SetAndroidChannelName(const std::string& name) {
    AssignAndroidChannelId(service_).Execute(name);
}

}  // namespace Norvale::Features::Notifications
