#pragma once
// Local notifications go to the scheduler; push operations to the two push handlers, and fail
// with PushNotificationRegistrationException on a service built without them.
//
//   auto service = std::make_shared<NotificationService>(
//       std::make_shared<FakePushNotificationsRegistrationHandler>(),
//       std::make_shared<FakePushNotificationsMessageReceiverHandler>(),
//       std::make_shared<AndroidNotificationScheduler>());
//   ScheduleNotification(service).Execute(notification, Date::FromMinutes(6));
//
// - Build the content with `NotificationBuilder::New().WithTitle(t).WithMesage(m)` (spelled so),
//   optional `WithBadgeNumber` (default 1), `WithTicker`, `WithSmallImage`, `WithLargeImage`,
//   `WithSound` (each a `Maybe<std::string>`) and `WithPayload(Maybe<Json::JsonObject>)`; `Build()`
//   throws `InvalidNotificationData` ("Title cannot be null. Please provide a Title" first, then
//   the message's). The `Notification`'s small-image field is `SmallmageName`.
// - The moment is a `Date`: `Date::FromSeconds/FromMinutes/FromHours/FromDays(float)` (rounded to
//   whole milliseconds, halves away from zero) or `Date::FromCustom(span)` / `Date(span)`, all from
//   `LocalNow()`; `Value()` is the local date-time.
// - The game's service: `std::make_shared<NotificationService>(std::make_shared<
//   FakePushNotificationsRegistrationHandler>(), std::make_shared<
//   FakePushNotificationsMessageReceiverHandler>(),
//   std::make_shared<AndroidNotificationScheduler>())` (the Android scheduler takes the manager's
//   instance through the native bridge when made, so a native runtime must be installed). Call it
//   through the actions of `NotificationActions.h`:
//   `ScheduleNotification(service).Execute(notification, date)`, `CancelNotifications`,
//   `ClearShownNotifications`, `ClearBadgeNumbers`, `AssignAndroidChannelId`,
//   `AssignAndroidChannelName`, `RegisterNotifications`, `GetPushNotificationsToken`,
//   `ListenPushNotificationMessages`, `ConsumeNotification`. A service built with only a scheduler
//   throws `PushNotificationRegistrationException` from every push operation.
// - Android scheduling passes the due time as UTC milliseconds (`int64`), the texts (null for
//   none), the payload as JSON indented by two spaces (or null) and the badge (`int32`). `ClearAll`
//   removes shown notifications, `CancelAll` pending ones.
// - `FakeNotificationScheduler` logs instead (its waiting routines run on
//   `RoutineHost::SharedInstance()` of the current scene world, in unscaled time).
//   `RoutineHost::StartRoutine(stream)` runs any stream until it ends, `StopAllRoutines()` or the
//   host's object is destroyed.
// - Push messages: `PushNotificationMessage` (`Id`, `Data` as `Maybe` of a text map whose values
//   may be `Nothing`, `Error`, `NotificationWasOpened`, `Deeplink()` from "deeplink", "Deeplink",
//   "deepLink", "DeepLink" in that order, exact case).
// - On the host, `MakeNativeRuntime` registers the manager class
//   ("com.norvale.localnotifications.LocalNotificationManager"); the host setting
//   "notificationsEnabled" ("true" or "false", default "true"; `NativeComponentSettings::
//   LocalNotifications` reads it) answers "areNotificationsEnabled". Tests register their own over
//   a registry: `auto manager = Host::RegisterLocalNotificationManagerClass(*registry, {})` and
//   read `manager->Pending()`, `Delivered()` (due by the wall clock, not cleared), `Calls()`,
//   `ChannelId()`, `ChannelTitle()`; `SetNotificationsEnabled(false)` refuses notifications.
// - The bridge passes a null-or-text argument as `std::optional<std::string>`; host classes read
//   arguments with `NativeArguments::Text`, `NullableText`, `Int` (exactly int32), `Long` (exactly
//   int64), `Object`, `Proxy`.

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
