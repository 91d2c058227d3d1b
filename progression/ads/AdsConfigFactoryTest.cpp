/*
 * Checks the configuration made for each listed build type, the default build type, and the
 * placement property supplier. The fixture gives each factory test its own preferences database,
 * registry and advertising setup. The tests then change the debug preference and compare what
 * CreateConfig returns.
 */
#include "app/di/DependencyManager.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform/ads/config/HostSuppliers.h"
#include "platform/ads/config/UserIdSuppliers.h"
#include "platform_if/prefs/Preferences.h"
#include "progression/ads/AdsConfigFactory.h"
#include "progression/ads/ExtraAdProperties.h"
#include "testing/AdsTestSupport.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/RecordingMetricsService.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace Norvale::Features::Ads {
namespace {

using Application::BuildType;
using Application::DependencyManager;

class AdsConfigFactoryTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so registry_ is already in place when the two
    // services that the tracker needs are registered.
    AdsConfigFactoryTest() {
        DependencyManager::RegisterInstance<Metrics::MetricsService>(
            std::make_shared<Norvale::Testing::RecordingMetricsService>());
        DependencyManager::RegisterInstance<Application::UserIdProvider>(
            std::make_shared<Testing::StoredAccount>());
    }

    // Declared before preferences_, so the directory outlives the database inside it: members are
    // destroyed in reverse order.
    Norvale::Testing::TemporaryDirectory directory_{"adsconfig"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "p.db")};
    Application::ScopedDependencyRegistry registry_;
    XAds::Scripts::Testing::AdsFixture ads_;
};

TEST_F(AdsConfigFactoryTest, EveryBuildTypeGetsItsHostAndDebugAdsOnlyOutsideProduction) {
    struct Case {
        BuildType build;
        bool productionHost;
        bool debugWhenAsked;
    };
    const std::vector<Case> cases = {{BuildType::Production, true, false},
                                     {BuildType::ReleaseCandidate, true, true},
                                     {BuildType::Development, false, true}};
    for (const auto& [build, productionHost, debugWhenAsked] : cases) {
        const int type = static_cast<int>(build);
        // The previous round leaves the preference at 1, so it is removed before the case without
        // a preference is checked.
        Engine::Preferences::DeleteKey(AdsConfigFactory::UseDebugAdsKey);
        const auto plain = AdsConfigFactory(build).CreateConfig();
        EXPECT_FALSE(plain->IsDebug()) << type;
        // A value other than 1 must not count as a request for debug ads.
        Engine::Preferences::SetInt(AdsConfigFactory::UseDebugAdsKey, 2);
        EXPECT_FALSE(AdsConfigFactory(build).CreateConfig()->IsDebug()) << type;
        Engine::Preferences::SetInt(AdsConfigFactory::UseDebugAdsKey, 1);
        const auto asked = AdsConfigFactory(build).CreateConfig();
        EXPECT_EQ(asked->IsDebug(), debugWhenAsked) << type;

        // Both suppliers are checked by dynamic type, so exactly one of the two casts must succeed
        // for each build.
        EXPECT_EQ(std::dynamic_pointer_cast<XAds::Scripts::ProductionHostSupplier>(
                      plain->GetHostSupplier()) != nullptr,
                  productionHost)
            << type;
        EXPECT_EQ(std::dynamic_pointer_cast<XAds::Scripts::StagingHostSupplier>(
                      plain->GetHostSupplier()) != nullptr,
                  !productionHost)
            << type;
        EXPECT_EQ(plain->GetGameId(), "QMV");
        EXPECT_EQ(plain->GetPercentageSampledEvent(), 100);
        // The factory sets no user id supplier, so this one is the configuration's own default.
        EXPECT_NE(
            std::dynamic_pointer_cast<XAds::Scripts::DeviceIdSupplier>(plain->GetUserIdSupplier()),
            nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<MetricsServiceTracker>(plain->GetTracker()), nullptr);
    }
}

// Compares the default argument with an explicit ClientEnvironment::Get(), then with IsProd. With
// the preference at 1 the debug flag depends on the build type alone, which makes the result hold
// for whatever build runs the test.
TEST_F(AdsConfigFactoryTest, TheDefaultBuildTypeIsTheRunningClients) {
    Engine::Preferences::SetInt(AdsConfigFactory::UseDebugAdsKey, 1);
    EXPECT_EQ(AdsConfigFactory().CreateConfig()->IsDebug(),
              AdsConfigFactory(Application::ClientEnvironment::Get()).CreateConfig()->IsDebug());
    EXPECT_EQ(AdsConfigFactory().CreateConfig()->IsDebug(),
              !Application::ClientEnvironment::IsProd());
}

TEST(ExtraAdPropertiesTest, HoldsThePlacement) {
    const auto properties = ExtraAdProperties::Create("round_reward")->Execute();
    // The count is asserted first, so an extra property fails here before the JSON text is
    // compared.
    ASSERT_EQ(properties.Count(), 1u);
    EXPECT_EQ(XAds::Scripts::ToJsonText(properties), R"({"placement":"round_reward"})");
}

}  // namespace
}  // namespace Norvale::Features::Ads
