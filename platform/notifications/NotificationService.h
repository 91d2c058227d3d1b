#pragma once
// Local notifications go to the scheduler; push operations to the two push handlers, and fail
// with PushNotificationRegistrationException on a service built without them.
//
//   auto service = std::make_shared<NotificationService>(
//       std::make_shared<FakePushNotificationsRegistrationHandler>(),
//       std::make_shared<FakePushNotificationsMessageReceiverHandler>(),
//       std::make_shared<AndroidNotificationScheduler>());
//   ScheduleNotification(service).Execute(notification, Date::FromMinutes(6));

#include "platform/notifications/INotificationScheduler.h"
#include "platform/notifications/INotificationService.h"
#include "platform/notifications/PushNotificationHandlers.h"

#include <memory>

namespace Norvale::LocalNotifications {

class NotificationService final : public INotificationService {
  public:
    NotificationService(
        std::shared_ptr<IPushNotificationsRegistrationHandler> registrationHandler,
        std::shared_ptr<IPushNotificationsMessageReceiverHandler> messageReceiverHandler,
        std::shared_ptr<INotificationScheduler> notificationScheduler);
    explicit NotificationService(std::shared_ptr<INotificationScheduler> notificationScheduler);

    Functional::Maybe::Maybe<std::string> PushNotificationToken() override;
    Reactive::Observable<std::string> Register() override;
    Reactive::Observable<PushNotificationMessage> OnMessageReceived() override;
    void Schedule(const Notification& notification, const Date& date) override;
    // ClearAll, then CancelAll.
    void ClearAndCancelAll() override;
    void ClearBadgeNumbers() override;
    void CancelAll() override;
    void ClearAll() override;
    void SetAndroidChannelId(const std::string& channelId) override;
    void SetAndroidChannelName(const std::string& channelName) override;
    Functional::Maybe::Maybe<PushNotificationMessage> ConsumeNotification() override;

  private:
    void ValidatePushNotificationRegistration() const;

    std::shared_ptr<IPushNotificationsRegistrationHandler> _pushNotificationsRegistrationHandler;
    std::shared_ptr<IPushNotificationsMessageReceiverHandler>
        _pushNotificationsMessageReceiverHandler;
    std::shared_ptr<INotificationScheduler> _notificationScheduler;
};

}  // namespace Norvale::LocalNotifications
