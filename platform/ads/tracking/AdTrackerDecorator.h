#pragma once
// Forwards the advertising events of a sampled share of users to the game's tracker, each with
// the user id ("ad_user_id", a 64-bit number) and the package version ("plugin_vanta_sdk")
// added to the caller's map. Runs on the caller's thread.

#include "platform/ads/domain/AdSuppliers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::XAds::Scripts {

class AdTrackerDecorator final : public AdTracker {
  public:
    static constexpr const char* AD_USER_ID = "ad_user_id";
    static constexpr const char* VANTA_PLUGIN_SDK = "plugin_vanta_sdk";

    // Reads the package version once, here.
    AdTrackerDecorator(std::shared_ptr<AdTracker> tracker,
                       std::shared_ptr<AdUserIdSupplier> getUserIdSupplier,
                       GetPackageVersion& getPackageVersion, std::int32_t percentageSampleEvent);

    // An event whose properties already hold one of the two keys is not forwarded: it throws
    // System::DuplicateKeyException and leaves the map as it was.
    void Track(const std::string& name, AdProperties& properties) override;

    // The supplier's answer as a signed 64-bit number (System::FormatException otherwise).
    std::int64_t GetUserIdToLong();
    // Whether the user's remainder modulo 100 (with the sign of the id) is below the percentage.
    bool IsSampledEvent(std::int64_t userId) const;

  private:
    std::shared_ptr<AdTracker> tracker_;
    std::shared_ptr<AdUserIdSupplier> getUserIdSupplier_;
    std::string version_;
    std::int32_t percentageSampleEvent_;
};

}  // namespace Norvale::XAds::Scripts
