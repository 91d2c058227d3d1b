/*
 * Keeps the notifications a program schedules and sorts them by the clock only when somebody asks.
 * No timer moves a notification from pending to delivered: both lists are filtered from the same
 * vector by comparing delivery times with the current time. Calls from the bridge arrive in
 * Receive through the methods of a single shared instance, while the host reads and changes the
 * same state through the public members, all under one mutex.
 */
#include "host/bridge/LocalNotificationManagerClass.h"

#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/time/WallClock.h"

#include <algorithm>

namespace Norvale::Host {
namespace {

// The boundary counts as due: a request for 1000 is pending at 999 and delivered at 1000. Pending
// and Delivered use this one test in opposite senses, so at a given time each request is in
// exactly one of them.
bool IsDue(const LocalNotificationRequest& request, std::int64_t nowMillis) {
    return request.DeliveryTimeMillis <= nowMillis;
}

std::int64_t NowMillis() {
    return Platform::ToUnixMilliseconds(Platform::UtcNow());
}

// Each name becomes a method of the instance and is passed on to Receive, which picks its branch
// by comparing the same text. A new method needs both an entry here and a branch there: without
// the entry it can't be called, and without the branch it returns null and does nothing.
constexpr std::string_view Methods[] = {"setChannelId",
                                        "setChannelTitle",
                                        "scheduleLocalNotification",
                                        "cancelAllLocalNotifications",
                                        "clearLocalNotifications",
                                        "areNotificationsEnabled"};

}  // namespace

LocalNotificationSettings LocalNotificationSettings::FromHostConfiguration() {
    const auto& setting = Engine::HostSettings::NotificationsEnabled;
    const auto value = Engine::HostSettings::Get(setting);
    // The comparison is exact, so "True" or "1" is refused rather than read as a default.
    if (value != "true" && value != "false") {
        throw System::FormatException("The host setting \"" + std::string(setting.Key) +
                                      "\" is \"" + value + "\", not \"true\" or \"false\".");
    }
    return {.NotificationsEnabled = value == "true"};
}

std::optional<std::string> LocalNotificationManager::ChannelId() const {
    const std::lock_guard lock(mutex_);
    return channelId_;
}

std::optional<std::string> LocalNotificationManager::ChannelTitle() const {
    const std::lock_guard lock(mutex_);
    return channelTitle_;
}

bool LocalNotificationManager::NotificationsEnabled() const {
    const std::lock_guard lock(mutex_);
    return settings_.NotificationsEnabled;
}

// Changes only the answer to "areNotificationsEnabled"; scheduling and the two lists don't consult
// it.
void LocalNotificationManager::SetNotificationsEnabled(bool enabled) {
    const std::lock_guard lock(mutex_);
    settings_.NotificationsEnabled = enabled;
}

std::vector<LocalNotificationRequest> LocalNotificationManager::Pending() const {
    const auto now = NowMillis();
    const std::lock_guard lock(mutex_);
    std::vector<LocalNotificationRequest> pending;
    std::copy_if(notifications_.begin(), notifications_.end(), std::back_inserter(pending),
                 [now](const auto& request) { return !IsDue(request, now); });
    return pending;
}

std::vector<LocalNotificationRequest> LocalNotificationManager::Delivered() const {
    const auto now = NowMillis();
    const std::lock_guard lock(mutex_);
    std::vector<LocalNotificationRequest> delivered;
    std::copy_if(notifications_.begin(), notifications_.end(), std::back_inserter(delivered),
                 [now](const auto& request) { return IsDue(request, now); });
    return delivered;
}

std::vector<std::string> LocalNotificationManager::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

// The time is read once, so one call judges all notifications against the same moment.
Engine::NativeValue LocalNotificationManager::Receive(std::string_view method, NativeArgs args) {
    using namespace NativeArguments;
    const auto now = NowMillis();
    const std::lock_guard lock(mutex_);
    // Recorded before the arguments are checked, so a call that is then refused still appears in
    // Calls().
    calls_.emplace_back(method);
    if (method == "setChannelId") {
        ExpectCount(args, 1, method);
        // Needs a real string: null is refused here, unlike the optional texts of a scheduled
        // notification.
        channelId_ = Text(args, 0, method);
    } else if (method == "setChannelTitle") {
        ExpectCount(args, 1, method);
        channelTitle_ = Text(args, 0, method);
    } else if (method == "scheduleLocalNotification") {
        ExpectCount(args, 9, method);
        // All nine arguments are converted before the request is added, so a wrong kind in any
        // position adds nothing.
        notifications_.push_back({Long(args, 0, method), NullableText(args, 1, method),
                                  NullableText(args, 2, method), NullableText(args, 3, method),
                                  NullableText(args, 4, method), NullableText(args, 5, method),
                                  NullableText(args, 6, method), NullableText(args, 7, method),
                                  Int(args, 8, method)});
    } else if (method == "cancelAllLocalNotifications") {
        ExpectCount(args, 0, method);
        // Removes only what is not yet due; delivered notifications stay until
        // "clearLocalNotifications" removes them.
        std::erase_if(notifications_, [now](const auto& request) { return !IsDue(request, now); });
    } else if (method == "clearLocalNotifications") {
        ExpectCount(args, 0, method);
        std::erase_if(notifications_, [now](const auto& request) { return IsDue(request, now); });
    } else if (method == "areNotificationsEnabled") {
        ExpectCount(args, 0, method);
        return settings_.NotificationsEnabled;
    }
    return std::monostate{};
}

std::shared_ptr<LocalNotificationManager> RegisterLocalNotificationManagerClass(
    NativeClassRegistry& registry, LocalNotificationSettings settings) {
    auto manager = std::make_shared<LocalNotificationManager>(settings);
    NativeMethods methods;
    for (const auto method : Methods) {
        // Each method shares ownership of the manager, so the state lives on even if the host
        // drops the pointer it was given.
        methods.emplace(std::string(method), [manager, method](NativeArgs args) {
            return manager->Receive(method, args);
        });
    }
    // Created once at registration and captured by "getInstance" below, so each call returns the
    // same object.
    std::shared_ptr<Engine::INativeObject> instance = std::make_shared<NativeInstance>(
        std::string(LocalNotificationManagerClassName), std::move(methods));
    // No constructor is set, which makes the registry refuse attempts to create an instance with
    // "<init>".
    NativeClassDefinition definition;
    definition.StaticMethods.emplace("getInstance", [instance](NativeArgs args) {
        NativeArguments::ExpectCount(args, 0, "getInstance");
        return Engine::NativeValue(instance);
    });
    registry.Register(std::string(LocalNotificationManagerClassName), std::move(definition));
    return manager;
}

}  // namespace Norvale::Host
