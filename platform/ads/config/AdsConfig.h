/*
 * Collects the game's choices in a plain value holder, written through setters and read back
 * through getters. Texts, numbers and the space list belong to the object, while the tracker,
 * enabler and suppliers are shared pointers, so a copied config has its own texts and list but
 * calls the same parts. Nothing here locks, so finish the setters before other threads read the
 * object.
 */
#pragma once
// Everything the advertising service is initialised with. A new object holds empty identifiers,
// percentage 1, the stock parts and the spaces of the settings asset; every setter returns the
// object, so that calls chain:
//
//   auto config = std::make_shared<AdsConfig>();
//   config->SetGameId("QMV").SetPercentageSampledEvent(100).SetTracker(tracker);

#include "platform/ads/config/AdSpaceConfig.h"
#include "platform/ads/domain/AdSuppliers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::XAds::Scripts {

class AdsConfig {
  public:
    // Throws System::InvalidOperationException when the settings asset is missing.
    AdsConfig();

    AdsConfig& SetIsDebug(bool isDebug);
    AdsConfig& SetGameId(std::string gameId);
    AdsConfig& SetApsKey(std::string apsKey);
    // Has no getter of its own: GetApsBannerSlotId() returns whichever of this and the next setter
    // ran last.
    AdsConfig& SetApsSlotId(std::string slotId);
    AdsConfig& SetApsBannerSlotId(std::string slotId);
    AdsConfig& SetApsInterstitialSlotId(std::string slotId);
    AdsConfig& SetApsInterstitialVideoSlotId(std::string slotId);
    AdsConfig& SetApsRewardedVideoSlotId(std::string slotId);
    AdsConfig& SetAppMonetId(std::string appMonetId);
    AdsConfig& SetRaBannerPid(std::string pid);
    AdsConfig& SetRaInterstitialPid(std::string pid);
    AdsConfig& SetRaInterstitialVideoPid(std::string pid);
    AdsConfig& SetRaRewardVideoPid(std::string pid);
    AdsConfig& SetPercentageSampledEvent(std::int32_t percentage);
    // Shares ownership with the caller, who may keep using the same object; so do the four setters
    // below.
    AdsConfig& SetTracker(std::shared_ptr<AdTracker> tracker);
    AdsConfig& SetAdEnabler(std::shared_ptr<AdSpaceEnabler> enabler);
    AdsConfig& SetUserIdSupplier(std::shared_ptr<AdUserIdSupplier> supplier);
    AdsConfig& SetHostSupplier(std::shared_ptr<AdHostSupplier> supplier);
    AdsConfig& SetTagsSupplier(std::shared_ptr<AdTagsSupplier> supplier);
    // Replaces rather than adds, so an empty vector leaves the config with no spaces.
    AdsConfig& SetSpaceConfigs(std::vector<AdSpaceConfig> spaces);

    bool IsDebug() const { return isDebug_; }
    // The text getters return references to the members: a later setter changes what the reference
    // shows, and it dangles once the config is destroyed. Copy the string to keep it.
    const std::string& GetGameId() const { return gameId_; }
    const std::string& GetApsKey() const { return apsKey_; }
    const std::string& GetApsBannerSlotId() const { return apsBannerSlotId_; }
    const std::string& GetApsInterstitialSlotId() const { return apsInterstitialSlotId_; }
    const std::string& GetApsInterstitialVideoSlotId() const { return apsInterstitialVideoSlotId_; }
    const std::string& GetApsRewardedVideoSlotId() const { return apsRewardedVideoSlotId_; }
    const std::string& GetAppMonetId() const { return appMonetId_; }
    const std::string& GetRaBannerPid() const { return raBannerPid_; }
    const std::string& GetRaInterstitialPid() const { return raInterstitialPid_; }
    const std::string& GetRaInterstitialVideoPid() const { return raInterstitialVideoPid_; }
    const std::string& GetRaRewardVideoPid() const { return raRewardedVideoPid_; }
    std::int32_t GetPercentageSampledEvent() const { return percentageSampledEvent_; }
    // Returns a reference to the held pointer; copy the pointer to keep the tracker alive past a
    // SetTracker call or the config itself.
    const std::shared_ptr<AdTracker>& GetTracker() const { return tracker_; }
    const std::shared_ptr<AdSpaceEnabler>& GetAdEnabler() const { return spaceEnabler_; }
    const std::shared_ptr<AdUserIdSupplier>& GetUserIdSupplier() const { return userIdSupplier_; }
    const std::shared_ptr<AdHostSupplier>& GetHostSupplier() const { return adHostSupplier_; }
    const std::shared_ptr<AdTagsSupplier>& GetTagsSupplier() const { return adTagsSupplier_; }
    // The spaces in the order of the asset or of the last SetSpaceConfigs call, which invalidates
    // references into the earlier list.
    const std::vector<AdSpaceConfig>& GetAdSpaceConfigs() const { return adSpaceConfigs_; }

  private:
    bool isDebug_ = false;
    std::string gameId_;
    std::string apsKey_;
    std::string apsBannerSlotId_;
    std::string apsInterstitialSlotId_;
    std::string apsInterstitialVideoSlotId_;
    std::string apsRewardedVideoSlotId_;
    std::string appMonetId_;
    std::string raBannerPid_;
    std::string raInterstitialPid_;
    std::string raInterstitialVideoPid_;
    std::string raRewardedVideoPid_;
    std::int32_t percentageSampledEvent_ = 1;
    // The parts have no initialiser here, so the constructor must fill them, since a default
    // shared pointer is null. The order of these fields is also their construction order, with the
    // spaces last.
    std::shared_ptr<AdTracker> tracker_;
    std::shared_ptr<AdSpaceEnabler> spaceEnabler_;
    std::shared_ptr<AdUserIdSupplier> userIdSupplier_;
    std::shared_ptr<AdHostSupplier> adHostSupplier_;
    std::shared_ptr<AdTagsSupplier> adTagsSupplier_;
    std::vector<AdSpaceConfig> adSpaceConfigs_;
};

}  // namespace Norvale::XAds::Scripts
