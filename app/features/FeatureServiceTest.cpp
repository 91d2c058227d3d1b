#include "app/features/ABTestingService.h"
#include "app/features/Campaign.h"
#include "app/features/Feature.h"
#include "app/features/FeatureService.h"
#include "app/shared/values/ClientEnvironment.h"
#include "testing/FeatureTestSupport.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Features::FeatureChecker {
namespace {

using Application::BuildType;
using Domain::Campaign;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CampaignTest, TheTagIsCutAtEveryDash) {
    const struct {
        const char* tag;
        const char* id;
        const char* segment;
    } cases[] = {
        {"AB-DISABLE_LEAGUES-DISABLE", "DISABLE_LEAGUES", "DISABLE"},
        {"X-MISSIONS_TEST-LIVES_AND_MISSION-2024-extra", "MISSIONS_TEST", "LIVES_AND_MISSION"},
        {"--", "", ""},
        {"a--c", "", "c"},
        {"-id-", "id", ""},
    };
    for (const auto& c : cases) {
        const Campaign campaign(c.tag);
        EXPECT_EQ(campaign.Tag(), c.tag);
        EXPECT_EQ(campaign.Id(), c.id) << c.tag;
        EXPECT_EQ(campaign.Segment(), c.segment) << c.tag;
    }
}

TEST(CampaignTest, ATagOfFewerThanThreePiecesMakesNoCampaign) {
    try {
        Campaign("");
        ADD_FAILURE();
    } catch (const Domain::CampaignHasNoTagException& error) {
        EXPECT_STREQ(error.what(), "Campaign must have a tag value.");
    }
    for (const char* tag : {"A", "A-B", "-", " "}) {
        EXPECT_THROW(Campaign{tag}, System::ArgumentException) << tag;
    }
}

class FeatureServiceTest : public ::testing::Test {
  protected:
    // The service over these toggles, in the campaign of `tag` (none when empty).
    Domain::FeatureService Service(std::map<std::string, bool> toggles, const std::string& tag,
                                   BuildType buildType = BuildType::Production) {
        toggles_ = std::make_shared<Testing::ScriptedToggles>(std::move(toggles));
        auto gateway = std::make_shared<Testing::ScriptedCampaign>();
        gateway->Yield(tag.empty() ? Maybe<Campaign>() : ToMaybe(Campaign(tag)));
        abTesting_ = std::make_shared<Domain::ABTestingService>(gateway, metrics_);
        abTesting_->RefreshRemoteCampaign().Subscribe([](const Maybe<Campaign>&) {});
        return Domain::FeatureService(toggles_, abTesting_, buildType);
    }

    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Testing::ScriptedToggles> toggles_;
    std::shared_ptr<Domain::ABTestingService> abTesting_;
};

TEST_F(FeatureServiceTest, EachNameIsDecidedByItsRowAndTheFirstDecidingTerm) {
    const struct {
        const char* feature;
        std::map<std::string, bool> toggles;
        const char* tag;
        bool enabled;
        std::vector<std::string> asked;
    } cases[] = {
        {"Lives", {}, "", false, {"Lives"}},
        {"Lives", {}, "AB-ANY-LIVES_AND_MISSION", true, {"Lives"}},
        {"Lives", {{"Lives", true}}, "", true, {"Lives"}},
        {"Lives", {}, "AB-ANY-MISSION", false, {"Lives"}},
        {"Missions", {}, "AB-ANY-LIVES_AND_MISSION", true, {"Missions"}},
        {"Missions", {}, "AB-OTHER-MISSION", true, {"Missions"}},
        {"Missions", {}, "AB-MISSION-DAILY_BONUS", false, {"Missions"}},
        {"Missions", {{"Missions", true}}, "", true, {"Missions"}},
        {"DailyBonus_V2", {}, "AB-ANY-DAILY_BONUS", true, {"DailyBonus_V2"}},
        {"DailyBonus_V2", {}, "", false, {"DailyBonus_V2"}},
        {"Leagues", {{"Leagues", true}}, "", true, {"Leagues"}},
        {"Leagues", {{"Leagues", true}}, "AB-DISABLE_LEAGUES-DISABLE", false, {"Leagues"}},
        {"Leagues", {{"Leagues", true}}, "AB-OTHER-DISABLE", true, {"Leagues"}},
        {"Leagues", {{"Leagues", true}}, "AB-DISABLE_LEAGUES-KEEP", true, {"Leagues"}},
        {"Leagues", {{"Leagues", false}}, "AB-ANY-LIVES_AND_MISSION", false, {"Leagues"}},
        {"Leagues", {}, "AB-DISABLE_LEAGUES-DISABLE", false, {"Leagues"}},
        // Only the exact special names get the campaign rules.
        {"lives", {}, "AB-ANY-LIVES_AND_MISSION", false, {"lives"}},
        {"LEAGUES", {{"LEAGUES", true}}, "AB-DISABLE_LEAGUES-DISABLE", true, {"LEAGUES"}},
        {"CarsParts", {{"CarsParts", true}}, "", true, {"CarsParts"}},
        {"FakeAvatarsInRanking", {}, "AB-ANY-LIVES_AND_MISSION", false, {"FakeAvatarsInRanking"}},
        {"SceneName", {{"SceneName", true}}, "", true, {"SceneName"}},
        // Segments are compared exactly.
        {"Lives", {}, "AB-ANY-lives_and_mission", false, {"Lives"}},
    };
    for (const auto& c : cases) {
        auto service = Service(c.toggles, c.tag);
        EXPECT_EQ(service.IsFeatureEnabled(c.feature), c.enabled) << c.feature << " " << c.tag;
        EXPECT_EQ(toggles_->Asked(), c.asked) << c.feature << " " << c.tag;
    }
}

TEST_F(FeatureServiceTest, TheDirectChecksComputeTheSameRows) {
    auto both = Service({{"Leagues", true}}, "AB-ANY-LIVES_AND_MISSION");
    EXPECT_TRUE(both.IsLivesEnabled());
    EXPECT_TRUE(both.IsMissionsEnabled());
    EXPECT_FALSE(both.IsDailyBonusEnabled());
    EXPECT_TRUE(both.IsLeaguesEnabled());

    auto disabled =
        Service({{"Leagues", true}, {"DailyBonus_V2", true}}, "AB-DISABLE_LEAGUES-DISABLE");
    EXPECT_FALSE(disabled.IsLeaguesEnabled());
    EXPECT_TRUE(disabled.IsDailyBonusEnabled());
    EXPECT_FALSE(disabled.IsLivesEnabled());
}

TEST_F(FeatureServiceTest, ChangingTheRealUsernameIsForDevelopmentBuildsOnlyWithoutALookUp) {
    const struct {
        BuildType build;
        bool remote;
        bool enabled;
    } cases[] = {
        {BuildType::Development, false, true},
        {BuildType::Production, true, false},
        {BuildType::ReleaseCandidate, true, false},
    };
    for (const auto& c : cases) {
        auto service = Service({{"ChangeRealUsername", c.remote}}, "", c.build);
        EXPECT_EQ(service.IsFeatureEnabled(Domain::Feature::ChangeRealUsername), c.enabled);
        EXPECT_THAT(toggles_->Asked(), IsEmpty());
    }
    EXPECT_EQ(Domain::FeatureService::IsDevelopment(),
              Application::ClientEnvironment::Get() == BuildType::Development);
}

TEST_F(FeatureServiceTest, BeforeACampaignArrivesEveryCampaignCheckIsFalse) {
    auto gateway = std::make_shared<Testing::ScriptedCampaign>();
    const Domain::ABTestingService abTesting(gateway, metrics_);
    EXPECT_EQ(abTesting.GetCurrentCampaign(), Nothing);
    EXPECT_FALSE(abTesting.IsInSegment(""));
    EXPECT_FALSE(abTesting.IsInCampaign("", ""));
}

class ABTestingServiceTest : public ::testing::Test {
  protected:
    std::vector<Maybe<Campaign>> Refresh() {
        std::vector<Maybe<Campaign>> values;
        service_->RefreshRemoteCampaign().Subscribe(
            [&](const Maybe<Campaign>& value) { values.push_back(value); },
            [](std::exception_ptr) {});
        return values;
    }

    std::shared_ptr<Testing::ScriptedCampaign> gateway_ =
        std::make_shared<Testing::ScriptedCampaign>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Domain::ABTestingService> service_ =
        std::make_shared<Domain::ABTestingService>(gateway_, metrics_);
    Norvale::Testing::LoggedLines log_;
};

TEST_F(ABTestingServiceTest, ACampaignIsKeptLoggedAndSetAsTheTestGroup) {
    gateway_->Yield(ToMaybe(Campaign("AB-DISABLE_LEAGUES-DISABLE")));
    EXPECT_THAT(Refresh(), ElementsAre(ToMaybe(Campaign("AB-DISABLE_LEAGUES-DISABLE"))));
    EXPECT_THAT(log_.Lines(), ElementsAre("Has AB Testing campaign: True",
                                          "Campaign: AB-DISABLE_LEAGUES-DISABLE"));
    EXPECT_THAT(metrics_->UserProperties, ElementsAre(std::pair<std::string, std::string>(
                                              "ab_test_group", "AB-DISABLE_LEAGUES-DISABLE")));
    EXPECT_TRUE(service_->IsInCampaign("DISABLE_LEAGUES", "DISABLE"));
    EXPECT_FALSE(service_->IsInCampaign("DISABLE_LEAGUES", "disable"));
    EXPECT_TRUE(service_->IsInSegment("DISABLE"));
}

TEST_F(ABTestingServiceTest, NoCampaignReplacesTheCurrentOneAndSetsNoProperty) {
    gateway_->Yield(ToMaybe(Campaign("AB-X-MISSION")));
    gateway_->Yield(Nothing);
    Refresh();
    log_.Clear();
    EXPECT_THAT(Refresh(), ElementsAre(Maybe<Campaign>()));
    EXPECT_THAT(log_.Lines(), ElementsAre("Has AB Testing campaign: False"));
    EXPECT_EQ(metrics_->UserProperties.size(), 1u);
    EXPECT_EQ(service_->GetCurrentCampaign(), Nothing);
}

TEST_F(ABTestingServiceTest, ARefreshThatFailsLeavesTheCampaign) {
    gateway_->Yield(ToMaybe(Campaign("AB-X-MISSION")));
    gateway_->Fail(std::make_exception_ptr(System::Exception("down")));
    Refresh();
    log_.Clear();
    EXPECT_THAT(Refresh(), IsEmpty());
    EXPECT_THAT(log_.Lines(), IsEmpty());
    EXPECT_EQ(service_->GetCurrentCampaign(), ToMaybe(Campaign("AB-X-MISSION")));
}

}  // namespace
}  // namespace Norvale::Features::FeatureChecker
