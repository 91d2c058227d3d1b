#pragma once
// Re-engagement notifications, the first module of the start-up. It registers
// `ScheduleStartRepository` (`VantaScheduleStartRepository`: the device-wide preference
// "Notifications/ScheduleStartTime", a round-trip "O" text), `ILocalNotificator`
// (`LocalNotificator`, over the notification library's Android scheduler), then
// `LocalNotificationsService` and `ScheduleReengagementNotifications`, and queues the five
// re-engagement notifications. Making the service names the Android channel "Pelluna", cancels
// what the phone still holds and starts its pause and focus handlers: each pause dates the queue
// and hands every dated notification still ahead to the phone, each focus gained cancels them.
//
// Needs the translator registered and the Android notification manager
// ("com.norvale.localnotifications.LocalNotificationManager") in the native runtime.
//
// Tests: register the host's manager over a registry and install it
// (`auto manager = Host::RegisterLocalNotificationManagerClass(*registry, {});`), drive the
// application with `ScopedSceneHost::Host().SetApplicationPaused(true)` /
// `SetApplicationFocused(true)`, and read the phone's side from `manager->Pending()`
// (`DeliveryTimeMillis` since 1970, texts, payload), `Calls()` and `ChannelId()`; the log lines
// ("[Notis] Scheduling noti ...", "=== ApplicationPaused", ...) from a `Testing::RecordingLogger`
// installed in `Logger::Log::Slot()`. progression/notifications/NotificationsTest.cpp shows it.

#include "app/di/GameModule.h"

namespace Norvale::Features::Notifications {

class NotificationsModule final : public Application::GameModule {
  public:
    void Initialize() override;

  private:
    static void ScheduleLocalNotifications();
};

}  // namespace Norvale::Features::Notifications
