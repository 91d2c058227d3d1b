/*
 * Checks the feature module's registrations and the scene component that shows or hides its target
 * by a feature. The first fixture fills a registry with what the module expects from elsewhere,
 * runs the module and resolves every key. The second skips the module: it registers a
 * FeatureService built on scripted toggles and runs frames in a scene host to see when the target
 * changes.
 */
#include "app/features/FeatureCheckerModule.h"
#include "app/features/FeatureService.h"
#include "app/features/HttpABTestingGateway.h"
#include "app/features/PlatformFeatureToggles.h"
#include "app/features/VantaFeatureEnabler.h"
#include "host/scene/SceneHost.h"
#include "platform/remoteconfig/PlatformServicesExtensions.h"
#include "testing/FeatureTestSupport.h"
#include "testing/GatewayTestSupport.h"

#include <gtest/gtest.h>

namespace Norvale::Features::FeatureChecker {
namespace {

using Application::DependencyManager;

class FeatureCheckerModuleTest : public Application::Testing::GatewayTestFixture {
  protected:
    // The test puts platform services of its own in place; these two guards cover the slots
    // involved for the length of one test.
    System::ScopedInstall<Platform::PlatformServices> keepRecord_{
        Platform::PlatformServices::Slot()};
    System::ScopedInstall<Platform::RemoteConfigurations::RemoteConfigurationsService> keepService_{
        Platform::RemoteConfigurations::PlatformServicesExtensions::Slot()};
};

TEST_F(FeatureCheckerModuleTest, RegistersEveryPartUnderItsKey) {
    Register();
    // The module leaves metrics and platform services to others, so the test supplies both before
    // it resolves anything.
    DependencyManager::RegisterInstance<Metrics::MetricsService>(
        std::make_shared<Norvale::Testing::RecordingMetricsService>());
    DependencyManager::RegisterInstance<Platform::PlatformServices>(
        Platform::PlatformServices::With(host_.Backend().Url("/pf/none"), "QMV",
                                         DependencyManager::Resolve<Web::Client::IWebClient>()));
    FeatureCheckerModule().Initialize();

    // The cast shows which class was made for the interface key, not just that something was.
    EXPECT_TRUE(std::dynamic_pointer_cast<Infrastructure::PlatformFeatureToggles>(
        DependencyManager::Resolve<Domain::FeatureToggleService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<Infrastructure::HttpABTestingGateway>(
        DependencyManager::Resolve<Domain::ABTestingGateway>()));
    EXPECT_TRUE(DependencyManager::Resolve<Domain::ABTestingService>());
    EXPECT_TRUE(DependencyManager::Resolve<Domain::FeatureService>());
    EXPECT_TRUE(std::dynamic_pointer_cast<Domain::FeatureService>(
        DependencyManager::Resolve<Domain::FeatureCheck>()));
    // The current campaign lives inside the service, so all users must share one instance: a
    // second one would not see what the first had refreshed.
    EXPECT_EQ(DependencyManager::Resolve<Domain::ABTestingService>(),
              DependencyManager::Resolve<Domain::ABTestingService>());
}

class VantaFeatureEnablerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // "CarsParts" is the one toggle scripted as on. The campaign is never refreshed, so no
        // segment can turn "Missions" on.
        auto toggles = std::make_shared<Testing::ScriptedToggles>(
            std::map<std::string, bool>{{"CarsParts", true}});
        auto abTesting = std::make_shared<Domain::ABTestingService>(
            std::make_shared<Testing::ScriptedCampaign>(),
            std::make_shared<Norvale::Testing::RecordingMetricsService>());
        // This constructor takes the running build's type, which plays no part for the two
        // features used here.
        DependencyManager::RegisterInstance<Domain::FeatureService>(
            std::make_shared<Domain::FeatureService>(toggles, abTesting));
    }

    // An enabler of `feature` over a target made active or not.
    std::shared_ptr<Scene::GameObject> Enabler(const std::string& feature, bool targetActive) {
        // Returns the target, the object whose state the tests check; the enabler stays in the
        // host's world.
        auto target = host_.World().CreateObject("Target");
        target->SetActive(targetActive);
        auto enabler = host_.World()
                           .CreateObject("Enabler")
                           ->AddComponent<Presentation::VantaFeatureEnabler>();
        enabler->SetTarget(target);
        enabler->SetFeatureName(feature);
        return target;
    }

    Host::ScopedSceneHost host_;
    Application::ScopedDependencyRegistry registry_;
};

TEST_F(VantaFeatureEnablerTest, TheTargetFollowsTheFeatureFromTheFirstFrame) {
    // Both targets start in the opposite of the state they should end in, so an enabler that did
    // nothing would fail the test.
    const auto off = Enabler("Missions", true);
    const auto on = Enabler("CarsParts", false);
    // Setting the target and the name changes nothing yet; the check waits for the first frame.
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_FALSE(on->ActiveSelf());
    host_.RunFrames(1, 0.02f);
    EXPECT_FALSE(off->ActiveSelf());
    EXPECT_TRUE(on->ActiveSelf());
}

TEST_F(VantaFeatureEnablerTest, ItChecksOnlyOnce) {
    const auto off = Enabler("Missions", true);
    host_.RunFrames(1, 0.02f);
    // Turned back on by hand after the check. An enabler that checked on every frame would hide it
    // again within the next three.
    off->SetActive(true);
    host_.RunFrames(3, 0.02f);
    EXPECT_TRUE(off->ActiveSelf());
}

}  // namespace
}  // namespace Norvale::Features::FeatureChecker
