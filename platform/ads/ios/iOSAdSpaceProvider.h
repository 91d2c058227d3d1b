#pragma once
// The iOS advertising library's provider: keeps the configuration's tracker and suppliers for
// the native callbacks, initialises the library and builds one space per configured space.

#include "platform/ads/domain/AdSpaceProvider.h"
#include "platform/ads/domain/AdSuppliers.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <string>

namespace Norvale::XAds::Scripts {

class iOSAdSpaceProvider final : public AdSpaceProvider {
  public:
    // What the native callbacks answer from; filled by Initialize.
    struct Callbacks {
        std::shared_ptr<AdTracker> tracker;
        std::shared_ptr<AdUserIdSupplier> userIdSupplier;
        std::shared_ptr<AdHostSupplier> hostSupplier;
        std::shared_ptr<AdTagsSupplier> tagsSupplier;
    };
    static System::ProcessSlot<Callbacks>& Slots();

    void Initialize(const AdsConfig& adsConfig) override;
    std::shared_ptr<AdSpace> Provide(const AdSpaceConfig& spaceConfig) override;

    // The native callbacks. Track reads `amount` entries of both arrays (none when negative or
    // an array is null) and drops an event it cannot read with a logged error; no failure
    // reaches the native caller.
    static void Track(const char* name, const char* const* keys, const char* const* values,
                      int amount);
    // "" when the slot is empty.
    static std::string SupplyUserId();
    static std::string SupplyHost();
    // The tags joined by "|".
    static std::string SupplyTags();
};

}  // namespace Norvale::XAds::Scripts
