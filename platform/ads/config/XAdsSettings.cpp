/*
 * Reads the advertising settings asset and turns its stored spaces into the AdSpaceConfig objects
 * a new AdsConfig starts with. GetInstance() loads the asset through the from_json functions and
 * keeps the result in a process-wide slot. GetSpaces() then converts the stored spaces, choosing
 * each id for the platform current at that moment.
 */
#include "platform/ads/config/XAdsSettings.h"

#include "platform/ads/service/AdSpaceProviderFactory.h"
#include "platform_if/resources/JsonAsset.h"

#include <nlohmann/json.hpp>

namespace Norvale::XAds::Scripts {

AdSpaceConfigSetting::AdSpaceConfigSetting(std::string name, std::string iosId,
                                           std::string androidId, AdSpaceTypeSettings type,
                                           AdSpaceServer server)
    : name_(std::move(name)),
      iosId_(std::move(iosId)),
      androidId_(std::move(androidId)),
      type_(type),
      server_(server) {}

bool AdSpaceConfigSetting::IsIos() {
    return AdSpaceProviderFactory::GetCurrentPlatform() == Infrastructure::PlatformType::IOS;
}

bool AdSpaceConfigSetting::IsAndroid() {
    return AdSpaceProviderFactory::GetCurrentPlatform() == Infrastructure::PlatformType::ANDROID;
}

// Platforms other than iOS all get the Android id. The reference points into this setting, so copy
// the string if it must outlive the setting.
const std::string& AdSpaceConfigSetting::GetId() const {
    return IsIos() ? iosId_ : androidId_;
}

AdSpaceType AdSpaceConfigSetting::GetType() const {
    switch (type_) {
        case AdSpaceTypeSettings::INTERSTITIAL:
            return AdSpaceType::INTERSTITIAL;
        case AdSpaceTypeSettings::REWARDED_VIDEO:
            return AdSpaceType::REWARDED_VIDEO;
        // Takes in the stored banner types 0 and 1 as well as unknown numbers such as 7.
        default:
            return AdSpaceType::BANNER;
    }
}

AdSpacePosition AdSpaceConfigSetting::GetPosition() const {
    // A stored 0 gives TOP, while 1, 2, 3 and unknown numbers give BOTTOM.
    return type_ == AdSpaceTypeSettings::BANNER_TOP ? AdSpacePosition::TOP
                                                    : AdSpacePosition::BOTTOM;
}

AdSpaceConfig AdSpaceConfigSetting::ToAdSpaceConfig() const {
    AdSpaceConfig config;
    config.SetName(name_).SetId(GetId()).SetServer(server_).SetType(GetType()).SetPosition(
        GetPosition());
    return config;
}

void from_json(const nlohmann::json& json, AdSpaceConfigSetting& setting) {
    // The defaults stand in only for absent keys; a value of the wrong type makes nlohmann throw.
    // So {"name": "a", "type": 3} gives empty ids and a rewarded video.
    setting.name_ = json.value("name", std::string());
    setting.iosId_ = json.value("iosId", std::string());
    setting.androidId_ = json.value("androidId", std::string());
    setting.type_ = static_cast<AdSpaceTypeSettings>(json.value("type", std::int32_t{0}));
    setting.server_ = static_cast<AdSpaceServer>(json.value("server", std::int32_t{0}));
}

void from_json(const nlohmann::json& json, XAdsSettings& settings) {
    settings.admobIosAppId_ = json.value("admobIosAppId", std::string());
    settings.admobAndroidAppId_ = json.value("admobAndroidAppId", std::string());
    // Each element of the array goes through the overload above.
    settings.spaces_ = json.value("spaces", std::vector<AdSpaceConfigSetting>());
}

System::ProcessSlot<XAdsSettings>& XAdsSettings::Instance() {
    static System::ProcessSlot<XAdsSettings> slot("Norvale::XAds::Scripts::XAdsSettings");
    return slot;
}

std::shared_ptr<XAdsSettings> XAdsSettings::GetInstance() {
    return Instance().GetOrInstall([]() -> std::shared_ptr<XAdsSettings> {
        auto loaded = Engine::Resources::Load<XAdsSettings>(ResourcePath);
        // Null passes on that there is no asset, which the AdsConfig constructor reports as an
        // exception.
        return loaded ? std::make_shared<XAdsSettings>(std::move(*loaded)) : nullptr;
    });
}

std::vector<AdSpaceConfig> XAdsSettings::GetSpaces() const {
    std::vector<AdSpaceConfig> spaces;
    spaces.reserve(spaces_.size());
    // Keeps the asset's order, and duplicate names too, as nothing is merged or filtered.
    for (const auto& space : spaces_) spaces.push_back(space.ToAdSpaceConfig());
    return spaces;
}

}  // namespace Norvale::XAds::Scripts
