#pragma once
// The app-analytics SDK (Firebase Analytics), set up by the push-and-analytics platform's start-up:
// collection switched on, then events with typed parameters, the user id and user properties.
//
//   auto analytics = Engine::FirebaseAnalytics::Instance();
//   analytics->LogEvent("gpy_race_finished", {{"coins_won", std::int64_t{70}}});
//
// Tests install their own with `Engine::ScopedFirebaseAnalyticsSdk`.

#include "platform_if/runtime/ProcessSlot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// One event parameter: a floating number, a whole number or a text.
struct FirebaseParameter {
    std::string Name;
    std::variant<double, std::int64_t, std::string> Value;
    bool operator==(const FirebaseParameter&) const = default;
};

// The SDK's calls; each may throw what the SDK raises. Called on the main thread.
class IFirebaseAnalyticsSdk {
  public:
    virtual ~IFirebaseAnalyticsSdk() = default;
    virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
    virtual void LogEvent(const std::string& eventName,
                          const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class FirebaseAnalytics {
  public:
    FirebaseAnalytics() = delete;

    // The SDK's single instance. Throws System::InvalidOperationException when none is installed.
    static std::shared_ptr<IFirebaseAnalyticsSdk> Instance();

    // Replaces the process's SDK (null removes it); gives the previous one.
    static std::shared_ptr<IFirebaseAnalyticsSdk> Install(
        std::shared_ptr<IFirebaseAnalyticsSdk> sdk);
    static System::ProcessSlot<IFirebaseAnalyticsSdk>& Slot();
};

// Installs an SDK for the life of this object, then puts the previous one back.
class ScopedFirebaseAnalyticsSdk : public System::ScopedInstall<IFirebaseAnalyticsSdk> {
  public:
    explicit ScopedFirebaseAnalyticsSdk(std::shared_ptr<IFirebaseAnalyticsSdk> sdk)
        : ScopedInstall(FirebaseAnalytics::Slot(), std::move(sdk)) {}
};

}  // namespace Engine
