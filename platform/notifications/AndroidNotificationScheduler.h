#pragma once
// The scheduler of the phone: the maker's Android notification manager, reached through the
// native bridge. Each operation is one synchronous call on the manager's shared instance; the
// bridge's failures reach the caller.

#include "platform/notifications/INotificationScheduler.h"
#include "platform_if/bridge/NativeBridge.h"

#include <string_view>

namespace Norvale::LocalNotifications {

class AndroidNotificationScheduler final : public INotificationScheduler {
  public:
    static constexpr std::string_view nativeClassPath =
        "com.norvale.localnotifications.LocalNotificationManager";

    // Takes the manager's shared instance; throws Engine::NativeBridgeException when that fails.
    AndroidNotificationScheduler();

    void SetAndroidChannelId(const std::string& channelId) override;
    void SetAndroidChannelName(const std::string& channelName) override;
    // Passes the due time as UTC milliseconds since 1970, the six texts (null for none), the
    // payload as JSON indented by two spaces (or null) and the badge number.
    void Schedule(const Notification& notification, const Date& date) override;
    void CancelAll() override;
    void ClearAll() override;
    // The manager keeps no badge of its own: nothing to call.
    void ClearBadgeNumber() override {}
    bool NotificationsEnabled() override;

  private:
    Engine::NativeObject instance_;
};

}  // namespace Norvale::LocalNotifications
