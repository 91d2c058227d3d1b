#include "app/features/PlatformFeatureToggles.h"
#include "app/shared/values/ClientEnvironment.h"
#include "platform/remoteconfig/ConfigurationErrors.h"
#include "platform/remoteconfig/PlatformServicesExtensions.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/time/IFrameLoop.h"
#include "testing/DeviceScope.h"
#include "testing/LoggedErrors.h"
#include "testing/NetworkTestHost.h"
#include "testing/ScriptedRoute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Features::FeatureChecker::Infrastructure {
namespace {

using Application::BuildType;
using Platform::RemoteConfigurations::PlatformServicesExtensions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlatformFeatureTogglesTest : public ::testing::Test {
  protected:
    struct Outcome {
        int values = 0;
        bool completed = false;
        std::exception_ptr error;
        // Whether each notification came on the main thread.
        std::vector<bool> onMainThread;
        // What a toggle read when the unit value arrived.
        bool livesOnArrival = false;
    };

    Outcome Initialize() {
        auto outcome = std::make_shared<Outcome>();
        const auto onMain = [] { return Platform::CurrentFrameLoop().IsMainThread(); };
        auto handle = toggles_->Initialize("42").Subscribe(
            [this, outcome, onMain](const Reactive::Unit&) {
                ++outcome->values;
                outcome->onMainThread.push_back(onMain());
                try {
                    outcome->livesOnArrival = toggles_->IsFeatureEnabled("Lives");
                } catch (const System::Exception&) {
                    // Tests of values that are no bool look them up themselves.
                }
            },
            [outcome, onMain](std::exception_ptr error) {
                outcome->error = error;
                outcome->onMainThread.push_back(onMain());
            },
            [outcome, onMain] {
                outcome->completed = true;
                outcome->onMainThread.push_back(onMain());
            });
        EXPECT_TRUE(host_.RunUntil([&] { return outcome->completed || outcome->error; }));
        handle->Dispose();
        return *outcome;
    }

    System::ScopedInstall<Platform::PlatformServices> keepRecord_{
        Platform::PlatformServices::Slot()};
    System::ScopedInstall<Platform::RemoteConfigurations::RemoteConfigurationsService> keepService_{
        PlatformServicesExtensions::Slot()};
    Norvale::Testing::DeviceScope device_{"es_AR.UTF-8"};
    Norvale::Testing::NetworkTestHost host_;
    Engine::ScopedHostConfiguration configuration_{Engine::HostConfiguration(
        std::map<std::string, std::string, std::less<>>{{"applicationVersion", "2.3.4"}})};
    Norvale::Testing::ScriptedRoute route_{host_, "parameters-value"};
    std::shared_ptr<PlatformFeatureToggles> toggles_ = std::make_shared<PlatformFeatureToggles>(
        Platform::PlatformServices::With(host_.Backend().Url("/pf/" + route_.World()), "QMV",
                                         Web::Client::ReactiveWebClient::Create()));
    Norvale::Testing::LoggedLines log_;
};

TEST_F(PlatformFeatureTogglesTest, SyncsForAndroidWithTheVersionCountryAndBuildTag) {
    ASSERT_TRUE(Initialize().completed);
    const auto journal = route_.Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["path"], "/pf/" + route_.World() + "/games/QMV/users/42/parameters-value");
    EXPECT_EQ(journal[0]["body"],
              R"({"version":"2.3.4","platform":"android","country":"AR","tag":")" +
                  PlatformFeatureToggles::TagFor(Application::ClientEnvironment::Get()) + "\"}");
}

TEST_F(PlatformFeatureTogglesTest, TheTagFollowsTheBuildType) {
    EXPECT_EQ(PlatformFeatureToggles::TagFor(BuildType::Development), "snapshot");
    EXPECT_EQ(PlatformFeatureToggles::TagFor(BuildType::ReleaseCandidate), "rc");
    EXPECT_EQ(PlatformFeatureToggles::TagFor(BuildType::Production), "");
}

TEST_F(PlatformFeatureTogglesTest, TheSyncedTogglesAreReadyWhenTheUnitReachesTheMainThread) {
    route_.Answer(200, R"({"feature_lives":"true"})");
    EXPECT_FALSE(toggles_->IsFeatureEnabled("Lives"));
    const auto outcome = Initialize();
    EXPECT_EQ(outcome.values, 1);
    EXPECT_TRUE(outcome.completed);
    EXPECT_THAT(outcome.onMainThread, ElementsAre(true, true));
    EXPECT_TRUE(outcome.livesOnArrival);
}

TEST_F(PlatformFeatureTogglesTest, ANameInAnyCaseAsksTheSameKeyAndEveryLookUpIsLogged) {
    route_.Answer(200, R"({"feature_carsparts":true,"feature_lives":false," feature_x":true})");
    ASSERT_TRUE(Initialize().completed);
    log_.Clear();
    EXPECT_TRUE(toggles_->IsFeatureEnabled("CarsParts"));
    EXPECT_TRUE(toggles_->IsFeatureEnabled("CARSPARTS"));
    EXPECT_FALSE(toggles_->IsFeatureEnabled("Lives"));
    EXPECT_FALSE(toggles_->IsFeatureEnabled("Missions"));
    EXPECT_FALSE(toggles_->IsFeatureEnabled("X"));
    EXPECT_THAT(log_.Lines(), ElementsAre("Feature toggle [CarsParts] enabled: True",
                                          "Feature toggle [CARSPARTS] enabled: True",
                                          "Feature toggle [Lives] enabled: False",
                                          "Feature toggle [Missions] enabled: False",
                                          "Feature toggle [X] enabled: False"));
}

TEST_F(PlatformFeatureTogglesTest, AValueThatIsNoBoolFailsTheLookUpWithoutALogLine) {
    route_.Answer(200, R"({"feature_lives":1,"feature_missions":"yes"})");
    ASSERT_TRUE(Initialize().completed);
    log_.Clear();
    for (const char* feature : {"Lives", "Missions"}) {
        try {
            toggles_->IsFeatureEnabled(feature);
            ADD_FAILURE() << feature;
        } catch (
            const Platform::RemoteConfigurations::Domain::Errors::BadConfigurationParseException&
                error) {
            EXPECT_EQ(std::string(error.what()),
                      "Configuration with key [feature_" +
                          std::string(feature == std::string("Lives") ? "lives" : "missions") +
                          "] is not a bool");
        }
    }
    EXPECT_THAT(log_.Lines(), IsEmpty());
}

TEST_F(PlatformFeatureTogglesTest, AFailedSyncFailsOnTheMainThreadAndKeepsTheToggles) {
    route_.Answer(200, R"({"feature_lives":true})");
    ASSERT_TRUE(Initialize().completed);

    route_.Answer(503, R"({"error":"maintenance"})");
    const auto outcome = Initialize();
    ASSERT_TRUE(outcome.error);
    EXPECT_THROW(
        std::rethrow_exception(outcome.error),
        Platform::RemoteConfigurations::Domain::Errors::UnableToSyncConfigurationsException);
    EXPECT_THAT(outcome.onMainThread, ElementsAre(true));
    EXPECT_TRUE(toggles_->IsFeatureEnabled("Lives"));
}

}  // namespace
}  // namespace Norvale::Features::FeatureChecker::Infrastructure
