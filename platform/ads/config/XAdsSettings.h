#pragma once
// The editor-made advertising settings asset "Norvale/XAds/XAdsSettings": a JSON asset with
// "admobIosAppId", "admobAndroidAppId" and "spaces", each space {"name", "iosId", "androidId",
// "type" (AdSpaceTypeSettings number), "server" (AdSpaceServer number)}.

#include "platform/ads/config/AdSpaceConfig.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::XAds::Scripts {

enum class AdSpaceTypeSettings : std::int32_t {
    BANNER_TOP = 0,
    BANNER_BOTTOM = 1,
    INTERSTITIAL = 2,
    REWARDED_VIDEO = 3,
};

// One space as the editor stores it.
class AdSpaceConfigSetting {
  public:
    AdSpaceConfigSetting() = default;
    AdSpaceConfigSetting(std::string name, std::string iosId, std::string androidId,
                         AdSpaceTypeSettings type, AdSpaceServer server);

    const std::string& GetName() const { return name_; }
    // The id for the platform the program runs on: the Android id everywhere but on iOS.
    const std::string& GetId() const;
    AdSpaceType GetType() const;
    AdSpacePosition GetPosition() const;
    AdSpaceServer GetServer() const { return server_; }
    AdSpaceConfig ToAdSpaceConfig() const;

    static bool IsAndroid();
    static bool IsIos();

    friend void from_json(const nlohmann::json& json, AdSpaceConfigSetting& setting);

  private:
    std::string name_;
    std::string iosId_;
    std::string androidId_;
    AdSpaceTypeSettings type_ = AdSpaceTypeSettings::BANNER_TOP;
    AdSpaceServer server_ = AdSpaceServer::DFP;
};

class XAdsSettings {
  public:
    static constexpr std::string_view ResourcePath = "Norvale/XAds/XAdsSettings";

    // The cached asset; loaded (and cached) when none is. Null when the asset is missing;
    // System::FormatException when it is malformed.
    static std::shared_ptr<XAdsSettings> GetInstance();
    // The process's cached asset; tests install their own.
    static System::ProcessSlot<XAdsSettings>& Instance();

    // One AdSpaceConfig per stored space, in the stored order.
    std::vector<AdSpaceConfig> GetSpaces() const;
    void SetSpaces(std::vector<AdSpaceConfigSetting> spaces) { spaces_ = std::move(spaces); }

    const std::string& GetAdmobIosAppId() const { return admobIosAppId_; }
    void SetAdmobIosAppId(std::string id) { admobIosAppId_ = std::move(id); }
    const std::string& GetAdmobAndroidAppId() const { return admobAndroidAppId_; }
    void SetAdmobAndroidAppId(std::string id) { admobAndroidAppId_ = std::move(id); }

    friend void from_json(const nlohmann::json& json, XAdsSettings& settings);

  private:
    std::string admobIosAppId_;
    std::string admobAndroidAppId_;
    std::vector<AdSpaceConfigSetting> spaces_;
};

}  // namespace Norvale::XAds::Scripts
