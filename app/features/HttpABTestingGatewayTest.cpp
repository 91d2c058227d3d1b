#include "app/features/HttpABTestingGateway.h"
#include "app/shared/gateways/NorvAgentProvider.h"
#include "testing/DeviceScope.h"
#include "testing/FeatureTestSupport.h"
#include "testing/GatewayTestSupport.h"
#include "testing/ScriptedRoute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Features::FeatureChecker::Infrastructure {
namespace {

using Application::DependencyManager;
using Application::Testing::RunToEnd;
using Domain::Campaign;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HttpABTestingGatewayTest : public Application::Testing::GatewayTestFixture {
  protected:
    HttpABTestingGatewayTest() { Register(); }

    std::shared_ptr<HttpABTestingGateway> Gateway() {
        return std::make_shared<HttpABTestingGateway>(
            DependencyManager::Resolve<Application::HttpKestrundApiGateway>(),
            DependencyManager::Resolve<Application::UserIdProvider>(), metrics_,
            DependencyManager::Resolve<Application::Errors::ErrorReporter>());
    }

    std::string Path(const Application::UserDetails& user) const {
        return "/user/" + user.UserId().ToString() + "/cars/abtesting/postulate";
    }

    Engine::ScopedSystemInfo system_{
        std::make_shared<Norvale::Testing::FixedDevice>(Engine::RuntimePlatform::Android)};
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    Norvale::Testing::ScriptedRoute campaign_{host_, "campaign", world_};
};

TEST_F(HttpABTestingGatewayTest, PostsWhetherThePlayerIsNewWithTheGameHeadersAndTheAgent) {
    const auto user = StoredGuest();
    metrics_->DaysSinceJoin = 0;
    ASSERT_TRUE(RunToEnd(host_, Gateway()->GetCampaign()).Completed);
    metrics_->DaysSinceJoin = 3;
    ASSERT_TRUE(RunToEnd(host_, Gateway()->GetCampaign()).Completed);

    std::vector<nlohmann::json> requests;
    for (const auto& entry : Journal()) {
        if (entry["path"] == Path(user)) requests.push_back(entry);
    }
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["method"], "POST");
    EXPECT_EQ(requests[0]["body"], R"({"platform":"Android","isNew":true})");
    EXPECT_EQ(requests[1]["body"], R"({"platform":"Android","isNew":false})");
    EXPECT_THAT(Headers(requests[0], {"tag", "X-Accept-Version", "Cookie"}),
                ElementsAre("tag=TEST_TAG", "X-Accept-Version=2", "Cookie=" + user.LoginCookie()));
    EXPECT_THAT(Headers(requests[0], {"Norv-Agent"}),
                ElementsAre("Norv-Agent=" + Application::NorvAgentProvider::Get()));
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(HttpABTestingGatewayTest, TheAnswersTagNamesTheCampaign) {
    StoredGuest();
    const struct {
        const char* body;
        Maybe<Campaign> campaign;
    } cases[] = {
        {R"({"tag":""})", Nothing},
        {R"({"tag":null})", Nothing},
        {R"({"tag":"AB-DISABLE_LEAGUES-DISABLE"})",
         ToMaybe(Campaign("AB-DISABLE_LEAGUES-DISABLE"))},
        {R"({"tag":"AB-X-MISSION-4","other":[1]})", ToMaybe(Campaign("AB-X-MISSION-4"))},
    };
    for (const auto& c : cases) {
        campaign_.Answer(200, c.body);
        const auto outcome = RunToEnd(host_, Gateway()->GetCampaign());
        EXPECT_TRUE(outcome.Completed) << c.body;
        EXPECT_THAT(outcome.Values, ElementsAre(c.campaign)) << c.body;
    }
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(HttpABTestingGatewayTest, EveryFailureIsReportedAndEndsWithoutAValue) {
    StoredGuest();
    const struct {
        int status;
        const char* body;
    } cases[] = {
        {200, "{}"},
        {200, R"({"tag":"A-B"})"},
        {200, R"({"tag":"AB"})"},
        {200, R"({"tag":5})"},
        {200, "[]"},
        {200, "not json"},
        {200, ""},
        {500, R"({"error":"down"})"},
        {404, "{}"},
    };
    for (const auto& c : cases) {
        campaign_.Answer(c.status, c.body);
        reports_.clear();
        const auto outcome = RunToEnd(host_, Gateway()->GetCampaign());
        EXPECT_TRUE(outcome.Completed) << c.body;
        EXPECT_THAT(outcome.Values, IsEmpty()) << c.body;
        ASSERT_EQ(reports_.size(), 1u) << c.body;
        EXPECT_EQ(reports_[0].Type, Application::Errors::ExceptionType::Http);
        EXPECT_TRUE(reports_[0].Popup);
    }

    campaign_.Drop();
    reports_.clear();
    const auto dropped = RunToEnd(host_, Gateway()->GetCampaign());
    EXPECT_TRUE(dropped.Completed);
    EXPECT_EQ(reports_.size(), 1u);

    // Far beyond one tag: cut off at the gateway's own limit.
    campaign_.AnswerHuge(15'000'000);
    reports_.clear();
    const auto huge = RunToEnd(host_, Gateway()->GetCampaign());
    EXPECT_TRUE(huge.Completed);
    EXPECT_THAT(huge.Values, IsEmpty());
    EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(HttpABTestingGatewayTest, WithoutASignedInPlayerTheStreamIsNotMade) {
    try {
        Gateway()->GetCampaign();
        ADD_FAILURE();
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "No player is signed in");
    }
    EXPECT_EQ(Journal().size(), 0u);
}

}  // namespace
}  // namespace Norvale::Features::FeatureChecker::Infrastructure
