#pragma once
// The maker's local-notification manager on the host: a shared instance (static "getInstance")
// that keeps what it is asked to schedule. A notification is pending until its delivery time on
// the device's wall clock, then delivered (shown) until it is cleared.
//
//   auto manager = RegisterLocalNotificationManagerClass(registry, {.NotificationsEnabled = true});
//   ...                                    // the program schedules through the bridge
//   manager->Pending();                    // what would still fire

#include "host/bridge/NativeClassRegistry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Host {

inline constexpr std::string_view LocalNotificationManagerClassName =
    "com.norvale.localnotifications.LocalNotificationManager";

struct LocalNotificationSettings {
    // Whether the player allows notifications, as the phone's settings would say.
    bool NotificationsEnabled = true;

    // From the host setting "notificationsEnabled"; System::FormatException naming it when it is
    // neither "true" nor "false".
    static LocalNotificationSettings FromHostConfiguration();
};

// One "scheduleLocalNotification" call, its arguments in order.
struct LocalNotificationRequest {
    std::int64_t DeliveryTimeMillis = 0;  // since 1970-01-01 00:00:00 UTC
    std::optional<std::string> Title;
    std::optional<std::string> Message;
    std::optional<std::string> Ticker;
    std::optional<std::string> SmallImageName;
    std::optional<std::string> LargeImageName;
    std::optional<std::string> SoundName;
    std::optional<std::string> Payload;  // JSON text
    std::int32_t BadgeNumber = 0;
};

// The manager's state; every member is safe from any thread.
class LocalNotificationManager {
  public:
    explicit LocalNotificationManager(LocalNotificationSettings settings) : settings_(settings) {}

    std::optional<std::string> ChannelId() const;
    std::optional<std::string> ChannelTitle() const;
    bool NotificationsEnabled() const;
    void SetNotificationsEnabled(bool enabled);

    // Scheduled and not yet due, in scheduling order.
    std::vector<LocalNotificationRequest> Pending() const;
    // Due and not cleared, in scheduling order.
    std::vector<LocalNotificationRequest> Delivered() const;
    // The method names of every call the instance received, in order.
    std::vector<std::string> Calls() const;

  private:
    friend std::shared_ptr<LocalNotificationManager> RegisterLocalNotificationManagerClass(
        NativeClassRegistry&, LocalNotificationSettings);

    Engine::NativeValue Receive(std::string_view method, NativeArgs args);

    mutable std::mutex mutex_;
    LocalNotificationSettings settings_;
    std::optional<std::string> channelId_;
    std::optional<std::string> channelTitle_;
    std::vector<LocalNotificationRequest> notifications_;
    std::vector<std::string> calls_;
};

// Registers the class and gives the state of its one shared instance.
std::shared_ptr<LocalNotificationManager> RegisterLocalNotificationManagerClass(
    NativeClassRegistry& registry, LocalNotificationSettings settings);

}  // namespace Norvale::Host
