#pragma once
// The game's local notifications over the platform's notification library: one notification
// service with the library's fake push handlers (the game's push messages come through the
// messaging platform instead) and the Android scheduler, reached through the native bridge.

#include "progression/notifications/ILocalNotificator.h"

#include <memory>

namespace Norvale::LocalNotifications {
class INotificationScheduler;
class INotificationService;
}  // namespace Norvale::LocalNotifications

namespace Norvale::Features::Notifications {

class LocalNotificator final : public ILocalNotificator {
  public:
    // Takes the Android notification manager through the native bridge: throws
    // Engine::NativeBridgeException when the runtime lacks it.
    LocalNotificator();

    void Schedule(const LocalNotifications::Notification& notification,
                  const LocalNotifications::Date& date) override;
    void CancelAll() override;
    void SetAndroidChannelName(const std::string& name) override;

  private:
    static std::shared_ptr<LocalNotifications::INotificationScheduler> GetNotificationsScheduler();

    std::shared_ptr<LocalNotifications::INotificationService> service_;
};

}  // namespace Norvale::Features::Notifications
