/*
 * Fills a configuration with working defaults and lets the game overwrite them one by one. The
 * constructor creates the stock parts, then converts the spaces of the settings asset into the
 * initial space list, which is the config's own copy. Setters take their argument by value and
 * move it in without checking it, so the last call for a field wins.
 */
#include "platform/ads/config/AdsConfig.h"

#include "platform/ads/config/DefaultParts.h"
#include "platform/ads/config/HostSuppliers.h"
#include "platform/ads/config/UserIdSuppliers.h"
#include "platform/ads/config/XAdsSettings.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::XAds::Scripts {
namespace {

// Called from the initialiser list, so a throw here means that no AdsConfig comes into being.
std::vector<AdSpaceConfig> SpacesOfTheSettingsAsset() {
    const auto settings = XAdsSettings::GetInstance();
    if (!settings) {
        throw System::InvalidOperationException("The advertising settings asset \"" +
                                                std::string(XAdsSettings::ResourcePath) +
                                                "\" is missing.");
    }
    return settings->GetSpaces();
}

}  // namespace

// Members are built in the order the header declares them: the device hash and the production host
// are read before the asset is, and a missing asset then destroys those parts again.
AdsConfig::AdsConfig()
    : tracker_(std::make_shared<EmptyTracker>()),
      spaceEnabler_(std::make_shared<DefaultAdSpaceEnabler>()),
      userIdSupplier_(std::make_shared<DeviceIdSupplier>()),
      adHostSupplier_(std::make_shared<ProductionHostSupplier>()),
      adTagsSupplier_(std::make_shared<EmptyTagsSupplier>()),
      adSpaceConfigs_(SpacesOfTheSettingsAsset()) {}

AdsConfig& AdsConfig::SetIsDebug(bool isDebug) {
    isDebug_ = isDebug;
    return *this;
}

AdsConfig& AdsConfig::SetGameId(std::string gameId) {
    gameId_ = std::move(gameId);
    return *this;
}

AdsConfig& AdsConfig::SetApsKey(std::string apsKey) {
    apsKey_ = std::move(apsKey);
    return *this;
}

// Writes the same field as SetApsBannerSlotId: after SetApsSlotId("a") and SetApsBannerSlotId("b")
// the banner slot is "b", in the opposite order "a".
AdsConfig& AdsConfig::SetApsSlotId(std::string slotId) {
    apsBannerSlotId_ = std::move(slotId);
    return *this;
}

AdsConfig& AdsConfig::SetApsBannerSlotId(std::string slotId) {
    apsBannerSlotId_ = std::move(slotId);
    return *this;
}

AdsConfig& AdsConfig::SetApsInterstitialSlotId(std::string slotId) {
    apsInterstitialSlotId_ = std::move(slotId);
    return *this;
}

AdsConfig& AdsConfig::SetApsInterstitialVideoSlotId(std::string slotId) {
    apsInterstitialVideoSlotId_ = std::move(slotId);
    return *this;
}

AdsConfig& AdsConfig::SetApsRewardedVideoSlotId(std::string slotId) {
    apsRewardedVideoSlotId_ = std::move(slotId);
    return *this;
}

AdsConfig& AdsConfig::SetAppMonetId(std::string appMonetId) {
    appMonetId_ = std::move(appMonetId);
    return *this;
}

AdsConfig& AdsConfig::SetRaBannerPid(std::string pid) {
    raBannerPid_ = std::move(pid);
    return *this;
}

AdsConfig& AdsConfig::SetRaInterstitialPid(std::string pid) {
    raInterstitialPid_ = std::move(pid);
    return *this;
}

AdsConfig& AdsConfig::SetRaInterstitialVideoPid(std::string pid) {
    raInterstitialVideoPid_ = std::move(pid);
    return *this;
}

AdsConfig& AdsConfig::SetRaRewardVideoPid(std::string pid) {
    raRewardedVideoPid_ = std::move(pid);
    return *this;
}

// Neither clamped nor checked: 0, 250 or -1 would be held just as passed.
AdsConfig& AdsConfig::SetPercentageSampledEvent(std::int32_t percentage) {
    percentageSampledEvent_ = percentage;
    return *this;
}

// A null replaces the stock tracker as any other pointer would; the same holds for the enabler and
// the suppliers below.
AdsConfig& AdsConfig::SetTracker(std::shared_ptr<AdTracker> tracker) {
    tracker_ = std::move(tracker);
    return *this;
}

AdsConfig& AdsConfig::SetAdEnabler(std::shared_ptr<AdSpaceEnabler> enabler) {
    spaceEnabler_ = std::move(enabler);
    return *this;
}

AdsConfig& AdsConfig::SetUserIdSupplier(std::shared_ptr<AdUserIdSupplier> supplier) {
    userIdSupplier_ = std::move(supplier);
    return *this;
}

AdsConfig& AdsConfig::SetHostSupplier(std::shared_ptr<AdHostSupplier> supplier) {
    adHostSupplier_ = std::move(supplier);
    return *this;
}

AdsConfig& AdsConfig::SetTagsSupplier(std::shared_ptr<AdTagsSupplier> supplier) {
    adTagsSupplier_ = std::move(supplier);
    return *this;
}

// Replaces the whole list, the asset's spaces included; to add one space, pass a copy of
// GetAdSpaceConfigs() with it appended.
AdsConfig& AdsConfig::SetSpaceConfigs(std::vector<AdSpaceConfig> spaces) {
    adSpaceConfigs_ = std::move(spaces);
    return *this;
}

}  // namespace Norvale::XAds::Scripts
