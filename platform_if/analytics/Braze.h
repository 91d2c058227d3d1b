#pragma once
// The customer-engagement SDK (Braze), configured by its settings asset: given custom events,
// purchases, the current user, the user's e-mail and custom user attributes.
//
//   auto braze = Engine::Braze::Instance();
//   braze->ChangeUser("42");
//   braze->SetCustomUserAttribute("coins_balance", std::string("120"));
//   braze->LogPurchase("coins_pack", "USD", "0.99", 1, {});
//
// Tests install their own with `Engine::ScopedBrazeSdk`.

#include "platform_if/analytics/AnalyticsValue.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

// The kinds a custom user attribute can have.
using BrazeAttributeValue = std::variant<bool, std::int32_t, float, std::string>;

// The SDK's calls; each may throw what the SDK raises. Called on the main thread.
class IBrazeSdk {
  public:
    virtual ~IBrazeSdk() = default;
    virtual void LogCustomEvent(const std::string& eventName,
                                const AnalyticsValues& properties) = 0;
    // `price` is a decimal number in plain digits ("0.99", "12"), exact as the service keeps it.
    virtual void LogPurchase(const std::string& productId, const std::string& currencyCode,
                             const std::string& price, std::int32_t quantity,
                             const AnalyticsValues& properties) = 0;
    virtual void ChangeUser(const std::string& userId) = 0;
    virtual void SetUserEmail(const std::string& email) = 0;
    virtual void SetCustomUserAttribute(const std::string& key,
                                        const BrazeAttributeValue& value) = 0;
};

class Braze {
  public:
    Braze() = delete;

    // The SDK's single instance. Throws System::InvalidOperationException when none is installed.
    static std::shared_ptr<IBrazeSdk> Instance();

    // Replaces the process's SDK (null removes it); gives the previous one.
    static std::shared_ptr<IBrazeSdk> Install(std::shared_ptr<IBrazeSdk> sdk);
    static System::ProcessSlot<IBrazeSdk>& Slot();
};

// Installs an SDK for the life of this object, then puts the previous one back.
class ScopedBrazeSdk : public System::ScopedInstall<IBrazeSdk> {
  public:
    explicit ScopedBrazeSdk(std::shared_ptr<IBrazeSdk> sdk)
        : ScopedInstall(Braze::Slot(), std::move(sdk)) {}
};

}  // namespace Engine
