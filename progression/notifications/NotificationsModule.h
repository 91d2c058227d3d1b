#pragma once
// Re-engagement notifications, the first module of the start-up: registers the schedule start,
// the local notificator over the phone's scheduler and the notifications service, then queues
// the re-engagement notifications (which makes the service, so the phone's scheduled
// notifications are cancelled and the pause and focus handlers start). Needs the translator
// registered first and the Android notification manager in the native runtime.

#include "app/di/GameModule.h"

namespace Norvale::Features::Notifications {

class NotificationsModule final : public Application::GameModule {
  public:
    void Initialize() override;

  private:
    static void ScheduleLocalNotifications();
};

}  // namespace Norvale::Features::Notifications
