/*
 * Routes calls to three collaborators: local operations go straight to the scheduler, and push
 * operations go to the registration or message handler after a check that both exist. The service
 * holds no notification state of its own, so tokens, waiting messages and pending notifications
 * belong to the objects passed to the constructor. Those are shared, and a caller may keep its own
 * pointer to them.
 */
#include "platform/notifications/NotificationService.h"

#include "platform/notifications/NotificationErrors.h"

namespace Norvale::LocalNotifications {

// The two handlers may be null, which disables the push operations. The scheduler may not, since
// the local operations dereference it without a check.
NotificationService::NotificationService(
    std::shared_ptr<IPushNotificationsRegistrationHandler> registrationHandler,
    std::shared_ptr<IPushNotificationsMessageReceiverHandler> messageReceiverHandler,
    std::shared_ptr<INotificationScheduler> notificationScheduler)
    : _pushNotificationsRegistrationHandler(std::move(registrationHandler)),
      _pushNotificationsMessageReceiverHandler(std::move(messageReceiverHandler)),
      _notificationScheduler(std::move(notificationScheduler)) {}

// Null handlers mark a service for local notifications only; ValidatePushNotificationRegistration
// looks for exactly that.
NotificationService::NotificationService(
    std::shared_ptr<INotificationScheduler> notificationScheduler)
    : NotificationService(nullptr, nullptr, std::move(notificationScheduler)) {}

void NotificationService::ValidatePushNotificationRegistration() const {
    // One missing handler is enough to refuse every push operation, even one that needs only the
    // other. A service with a registration handler but no receiver throws from
    // PushNotificationToken too.
    if (!_pushNotificationsRegistrationHandler || !_pushNotificationsMessageReceiverHandler) {
        throw PushNotificationRegistrationException(
            "Push Notification Registration | MessageReceiver was not setup. Initialize "
            "NotificationService with a Push Notification Registration");
    }
}

Functional::Maybe::Maybe<std::string> NotificationService::PushNotificationToken() {
    ValidatePushNotificationRegistration();
    return _pushNotificationsRegistrationHandler->PushNotificationToken();
}

Reactive::Observable<std::string> NotificationService::Register() {
    // The check runs when the stream is requested, not on subscription, so a missing handler
    // throws from this call and does not arrive through the stream's error callback.
    ValidatePushNotificationRegistration();
    return _pushNotificationsRegistrationHandler->Register();
}

Reactive::Observable<PushNotificationMessage> NotificationService::OnMessageReceived() {
    ValidatePushNotificationRegistration();
    return _pushNotificationsMessageReceiverHandler->OnMessageReceived();
}

Functional::Maybe::Maybe<PushNotificationMessage> NotificationService::ConsumeNotification() {
    ValidatePushNotificationRegistration();
    return _pushNotificationsMessageReceiverHandler->ConsumeNotification();
}

void NotificationService::Schedule(const Notification& notification, const Date& date) {
    _notificationScheduler->Schedule(notification, date);
}

void NotificationService::ClearAndCancelAll() {
    // Shown notifications go first, then pending ones. The tests fix this order, so swapping the
    // two calls breaks them.
    _notificationScheduler->ClearAll();
    _notificationScheduler->CancelAll();
}

void NotificationService::ClearBadgeNumbers() {
    _notificationScheduler->ClearBadgeNumber();
}

void NotificationService::CancelAll() {
    _notificationScheduler->CancelAll();
}

void NotificationService::ClearAll() {
    _notificationScheduler->ClearAll();
}

void NotificationService::SetAndroidChannelId(const std::string& channelId) {
    _notificationScheduler->SetAndroidChannelId(channelId);
}

void NotificationService::SetAndroidChannelName(const std::string& channelName) {
    _notificationScheduler->SetAndroidChannelName(channelName);
}

}  // namespace Norvale::LocalNotifications
