/*
 * Checks the configuration classes against test assets: the defaults and setters of AdsConfig, the
 * mapping of stored spaces, the stock suppliers and the package version. An AdsFixture provides
 * the assets and the device identifier that the code reads from process-wide state, so it must be
 * created before the first config. Tests of a missing or malformed asset pass their own AdsAssets
 * to the fixture.
 */
#include "core/json/JsonExceptions.h"
#include "platform/ads/config/AdsConfig.h"
#include "platform/ads/config/DefaultParts.h"
#include "platform/ads/config/GetPackageVersionFromAdvertisingSettings.h"
#include "platform/ads/config/HostSuppliers.h"
#include "platform/ads/config/UserIdSuppliers.h"
#include "platform/ads/config/XAdsSettings.h"
#include "platform/ads/tracking/StringHash.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/AdsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::XAds::Scripts {
namespace {

using Testing::AdsAssets;
using Testing::AdsFixture;

TEST(AdsConfigTest, ANewConfigHoldsTheDefaultsAndTheAssetsSpacesInOrder) {
    AdsFixture fixture;
    const AdsConfig config;
    EXPECT_FALSE(config.IsDebug());
    // The getters return references, so these are the addresses of the members themselves; one
    // loop covers the eleven text fields.
    for (const auto* text :
         {&config.GetGameId(), &config.GetApsKey(), &config.GetApsBannerSlotId(),
          &config.GetApsInterstitialSlotId(), &config.GetApsInterstitialVideoSlotId(),
          &config.GetApsRewardedVideoSlotId(), &config.GetAppMonetId(), &config.GetRaBannerPid(),
          &config.GetRaInterstitialPid(), &config.GetRaInterstitialVideoPid(),
          &config.GetRaRewardVideoPid()}) {
        EXPECT_EQ(*text, "");
    }
    EXPECT_EQ(config.GetPercentageSampledEvent(), 1);
    // A dynamic cast gives null for an unrelated class, so this pins the concrete stock part, not
    // just that one is present.
    EXPECT_NE(std::dynamic_pointer_cast<EmptyTracker>(config.GetTracker()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DefaultAdSpaceEnabler>(config.GetAdEnabler()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DeviceIdSupplier>(config.GetUserIdSupplier()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ProductionHostSupplier>(config.GetHostSupplier()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EmptyTagsSupplier>(config.GetTagsSupplier()), nullptr);

    std::vector<std::string> names;
    // ElementsAre compares order and count as well as names, so a space added to the fixture's
    // asset must be added here.
    for (const auto& space : config.GetAdSpaceConfigs()) names.push_back(space.GetName());
    EXPECT_THAT(names, testing::ElementsAre("dashboard_banner", "top_banner",
                                            "game_finish_interstitial", "game_finish_rewarded"));
}

TEST(AdsConfigTest, SettersChainAndBothSlotSettersWriteTheBannerSlot) {
    AdsFixture fixture;
    AdsConfig config;
    auto tracker = std::make_shared<EmptyTracker>();
    // SetApsSlotId is checked alone before SetApsBannerSlotId overwrites the same field, turning
    // "first" into "second".
    config.SetIsDebug(true).SetGameId("QMV").SetApsKey("key").SetApsSlotId("first");
    EXPECT_EQ(config.GetApsBannerSlotId(), "first");
    config.SetApsBannerSlotId("second").SetRaRewardVideoPid("pid").SetPercentageSampledEvent(100);
    // Equal addresses show that the setter returns the config itself; chaining on a copy would
    // lose the later values.
    EXPECT_EQ(&config.SetTracker(tracker), &config);
    EXPECT_TRUE(config.IsDebug());
    EXPECT_EQ(config.GetGameId(), "QMV");
    EXPECT_EQ(config.GetApsBannerSlotId(), "second");
    EXPECT_EQ(config.GetRaRewardVideoPid(), "pid");
    EXPECT_EQ(config.GetPercentageSampledEvent(), 100);
    EXPECT_EQ(config.GetTracker(), tracker);
}

TEST(AdsConfigTest, WithoutTheSettingsAssetNoConfigCanBeMade) {
    AdsFixture fixture(AdsAssets({}));
    EXPECT_THROW(AdsConfig(), System::InvalidOperationException);
}

TEST(AdsConfigTest, AMalformedSettingsAssetIsAFormatError) {
    // The text is valid JSON, but 3 cannot become a list of spaces; this must surface as a
    // different error from that of a missing asset.
    AdsFixture fixture(AdsAssets({{"Norvale/XAds/XAdsSettings", R"({"spaces": 3})"}}));
    EXPECT_THROW(AdsConfig(), System::FormatException);
}

TEST(AdsConfigTest, EachStoredSpaceTypeMapsToATypeAndPosition) {
    struct Case {
        std::int32_t stored;
        AdSpaceType type;
        AdSpacePosition position;
    };
    // The values 7 and -1 match no stored type and fall through to a banner at the bottom, while 0
    // is the one value here that gives TOP.
    for (const auto& [stored, type, position] : std::vector<Case>{
             {0, AdSpaceType::BANNER, AdSpacePosition::TOP},
             {1, AdSpaceType::BANNER, AdSpacePosition::BOTTOM},
             {2, AdSpaceType::INTERSTITIAL, AdSpacePosition::BOTTOM},
             {3, AdSpaceType::REWARDED_VIDEO, AdSpacePosition::BOTTOM},
             {7, AdSpaceType::BANNER, AdSpacePosition::BOTTOM},
             {-1, AdSpaceType::BANNER, AdSpacePosition::BOTTOM},
         }) {
        const AdSpaceConfigSetting setting("space", "ios-id", "android-id",
                                           static_cast<AdSpaceTypeSettings>(stored),
                                           AdSpaceServer::APS_DFP);
        const auto config = setting.ToAdSpaceConfig();
        EXPECT_EQ(config.GetType(), type) << stored;
        EXPECT_EQ(config.GetPosition(), position) << stored;
        // GetId() takes the Android id on every platform but iOS, so this check relies on the
        // tests not running as iOS.
        EXPECT_EQ(config.GetId(), "android-id");
        EXPECT_EQ(config.GetName(), "space");
        EXPECT_EQ(config.GetServer(), AdSpaceServer::APS_DFP);
        EXPECT_EQ(setting.GetType(), type);
        EXPECT_EQ(setting.GetPosition(), position);
    }
}

TEST(AdsConfigTest, TheSettingsAssetIsLoadedOnceAndKept) {
    AdsFixture fixture;
    const auto first = XAdsSettings::GetInstance();
    ASSERT_NE(first, nullptr);
    // While `first` keeps the object alive, a reload could not reuse its address, so equal
    // pointers mean the same object.
    EXPECT_EQ(XAdsSettings::GetInstance(), first);
    EXPECT_EQ(first->GetAdmobAndroidAppId(), "android-app");
    EXPECT_EQ(first->GetAdmobIosAppId(), "ios-app");
}

TEST(StockSuppliersTest, DeviceIdSupplierGivesTheUnsignedHashOfTheDevice) {
    for (const std::string device : {"abc", "device-1", "", "héllo"}) {
        // Widened to 64 bits so that negating even -2147483648 stays in range.
        const auto hash = static_cast<std::int64_t>(StringHash(device));
        EXPECT_EQ(DeviceIdSupplier(device).Execute(), std::to_string(hash < 0 ? -hash : hash))
            << device;
    }
    // A fixed number guards against a change in StringHash itself, which the loop above cannot
    // notice as it calls the same function.
    EXPECT_EQ(DeviceIdSupplier("device-1").Execute(), "1073658582");
    AdsFixture fixture;
    // The fixture's device must hash like "device-1" for the constructor without arguments to give
    // the same id.
    EXPECT_EQ(DeviceIdSupplier().Execute(), "1073658582");
}

TEST(StockSuppliersTest, HostsComeFromTheHostConfigurationBehindHttps) {
    EXPECT_EQ(ProductionHostSupplier().Execute(), "https://platform.norvale.example");
    EXPECT_EQ(StagingHostSupplier().Execute(), "https://platform-staging.norvale.example");
    EXPECT_EQ(ProxyHostSupplier("ads").Execute(), "https://platform-proxy.norvale.example/api/ads");

    // Suppliers compose their address when made, so only those created after this line, while
    // `configured` lives, see the new hosts.
    const Engine::ScopedHostConfiguration configured(Engine::HostConfiguration(
        {{"adsProductionHost", "127.0.0.1:8443"}, {"adsProxyHost", "localhost:9"}}));
    EXPECT_EQ(ProductionHostSupplier().Execute(), "https://127.0.0.1:8443");
    EXPECT_EQ(ProxyHostSupplier("v2").Execute(), "https://localhost:9/api/v2");
}

TEST(StockSuppliersTest, TheTestUserIdIsDrawnOnceFromOneTo99) {
    // Each pass makes a new supplier and so a new draw, and the second Execute() must repeat it.
    // The many passes make a wrong bound likely to show, not certain.
    for (int i = 0; i < 200; ++i) {
        UserIdSupplier supplier;
        const int id = std::stoi(supplier.Execute());
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 99);
        EXPECT_EQ(supplier.Execute(), std::to_string(id));
    }
}

TEST(StockSuppliersTest, DefaultsTrackNothingEnableEverythingAndTagNothing) {
    EmptyTagsSupplier tags;
    EXPECT_TRUE(tags.Execute().empty());
    DefaultAdSpaceEnabler enabler;
    for (auto type : {AdSpaceType::BANNER, AdSpaceType::INTERSTITIAL, AdSpaceType::REWARDED_VIDEO})
        EXPECT_TRUE(enabler.IsEnabled(type));
    AdProperties properties;
    EmptyTracker().Track("Loaded", properties);
    EXPECT_TRUE(properties.IsEmpty());
}

TEST(PackageVersionTest, TheVersionOfTheAdvertisingSettingsOrTheirErrors) {
    {
        AdsFixture fixture;
        EXPECT_EQ(GetPackageVersionFromAdvertisingSettings().Execute(), "3.4.0");
    }
    // Turns each expected exception into a word, so one comparison checks both that the call
    // failed and how; other exceptions escape and fail the test. Each call has a fixture of its
    // own.
    const auto failure = [](std::map<std::string, std::string, std::less<>> assets) {
        AdsFixture fixture(AdsAssets(std::move(assets)));
        try {
            GetPackageVersionFromAdvertisingSettings().Execute();
        } catch (const System::InvalidOperationException&) {
            return std::string("missing");
        } catch (const System::KeyNotFoundException&) {
            return std::string("no version");
        } catch (const System::FormatException&) {
            return std::string("malformed");
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure({}), "missing");
    EXPECT_EQ(failure({{"AdvertisingSettings", "not json"}}), "malformed");
    // Parses as JSON but is not an object, so it counts as malformed, not as lacking a version.
    EXPECT_EQ(failure({{"AdvertisingSettings", "[1, 2]"}}), "malformed");
    EXPECT_EQ(failure({{"AdvertisingSettings", R"({"name": "x"})"}}), "no version");
}

}  // namespace
}  // namespace Norvale::XAds::Scripts
