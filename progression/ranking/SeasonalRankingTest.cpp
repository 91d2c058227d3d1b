/*
 * Runs the ranking feature against the gateway test fixture and checks fetching, caching, error
 * reporting and reward claims. The constructor wires the real module with a recording coin
 * deposit, then the tests steer the server's answers with Control and Fault before they trigger a
 * request. Results are read back from four places: the emitted values, the cached ranking, the
 * recorded deposits and the error reports. A claim starts its refresh without waiting for it, so
 * tests that look at the cache afterwards must first wait for the status request.
 */
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "progression/ranking/Core/Actions/ClaimReward.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "progression/ranking/Infrastructure/HttpClaimSeasonalRankingRewardGateway.h"
#include "progression/ranking/RankingModule.h"
#include "testing/GatewayTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Ranking {
namespace {

using Application::BuildType;
using Application::DependencyManager;
using Application::Testing::RunToEnd;
using Core::Domain::RankingTier;
using Core::Domain::SeasonStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Stands in for the real deposit action and keeps amount and source in call order, so a test can
// tell both what was paid and how often. A missing source is stored as an empty string.
class RecordingDeposit final : public Inventory::Core::Actions::DepositCoins {
  public:
    std::vector<std::pair<std::int64_t, std::string>> Deposits;
    void Execute(std::int64_t amount,
                 const Functional::Maybe::Maybe<std::string>& source) override {
        Deposits.emplace_back(amount, source.OrElse(std::string()));
    }
};

class SeasonalRankingTest : public Application::Testing::GatewayTestFixture {
  protected:
    // The bus, the deposit and the rewards service are registered before the module is
    // initialised, so they are in place for whatever it resolves. deposit_ already exists here
    // because member initialisers run before the constructor body.
    SeasonalRankingTest() {
        Register();
        DependencyManager::Register<Application::ApplicationEventBus,
                                    Application::VantaApplicationEventBus>();
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(deposit_);
        DependencyManager::Register<Inventory::Core::Services::CoinsRewardsService>();
        RankingModule().Initialize();
        account_ = StoredGuest();
    }

    // The GOLD tier is listed with no rewards, so a payout seen after a claim can't have come from
    // this reply. Call it before the request that should see the season.
    void SetSeason(const std::string& status) {
        Control("POST", "ranking/" + account_.UserId().ToString(),
                {{"season",
                  {{"season_id", 3},
                   {"status", status},
                   {"server_time_in_millis", 1000},
                   {"finish_date", 2000},
                   {"tier_rewards", {{{"tier", "GOLD"}, {"rewards", nlohmann::json::array()}}}},
                   {"positions", nlohmann::json::array()}}}});
    }
    // Counting and fault rules match on this path, so it has to agree with the one the gateway
    // requests.
    std::string Path(const std::string& action) const {
        return "/user/" + account_.UserId().ToString() + "/ranking/" + action;
    }
    Functional::Maybe::Maybe<Core::Domain::SeasonalRankingPtr> Cached() {
        return DependencyManager::Resolve<Core::Actions::GetSeasonalRanking>()->Execute();
    }
    // The gateway is built by hand so that the build type can differ per call; its other parts
    // come from the container and share the module's refresh action. ClaimReward is a temporary
    // that is gone once this returns, so the observable has to hold whatever it still needs.
    Reactive::Observable<Reactive::Unit> Claim(BuildType buildType) {
        const auto gateway =
            std::make_shared<Infrastructure::HttpClaimSeasonalRankingRewardGateway>(
                DependencyManager::Resolve<Application::HttpKestrundApiGateway>(),
                DependencyManager::Resolve<Application::UserIdProvider>(),
                DependencyManager::Resolve<Application::Errors::ErrorReporter>(),
                DependencyManager::Resolve<Core::Actions::RefreshSeasonalRanking>(), buildType);
        return Core::Actions::ClaimReward(
                   gateway,
                   DependencyManager::Resolve<Inventory::Core::Services::CoinsRewardsService>())
            .Execute(RankingTier::Gold);
    }
    // Waits for the follow-up fetch the claim starts on its own.
    void AwaitStatusRequests(int count) {
        EXPECT_TRUE(host_.RunUntil([&] { return Count("GET", Path("status")) >= count; }));
        // Seeing the request doesn't mean that its reply has been handled. The extra 50 ms leaves
        // time for that, and for a surplus request to show up in an exact count.
        host_.RunFor(std::chrono::milliseconds(50));
    }

    std::shared_ptr<RecordingDeposit> deposit_ = std::make_shared<RecordingDeposit>();
    Application::UserDetails account_;
};

TEST_F(SeasonalRankingTest, AFetchFillsTheCacheWithTheGameHeaders) {
    EXPECT_FALSE(Cached().HasValue());
    const auto fetched = RunToEnd(
        host_, DependencyManager::Resolve<Core::Actions::RefreshSeasonalRanking>()->Execute());
    ASSERT_THAT(fetched.Values, SizeIs(1));
    ASSERT_TRUE(Cached().HasValue());
    EXPECT_EQ(Cached().Value(), fetched.Values[0]);
    // No season was set in this test, so the ten rows, with the account in fifth place at index 4,
    // are the server's default ranking.
    EXPECT_EQ(Cached().Value()->RankingPositions().size(), 10u);
    EXPECT_TRUE(Cached().Value()->RankingPositions()[4].Is(account_.UserId()));
    const auto request = Journal().back();
    EXPECT_EQ(request["method"], "GET");
    EXPECT_EQ(request["path"], Path("status"));
    EXPECT_EQ(Headers(request, {"tag", "X-Accept-Version", "Cookie"}),
              (std::vector<std::string>{"tag=TEST_TAG", "X-Accept-Version=2",
                                        "Cookie=" + account_.LoginCookie()}));
}

TEST_F(SeasonalRankingTest, AFaultyReplyIsReportedAndTheCacheKept) {
    const auto refresh = DependencyManager::Resolve<Core::Actions::RefreshSeasonalRanking>();
    // A good fetch first, so there is a cached ranking that the failures below could wrongly
    // replace.
    RunToEnd(host_, refresh->Execute());
    const auto before = Cached().Value();
    // The bodies fail at different stages: broken JSON, a status that isn't recognised, and an
    // array where an object is expected. Each fetch must complete without a value, not end in an
    // error.
    for (const std::string body : {"{", R"({"status":"FINISHED"})", "[]"}) {
        Control("POST", "ranking/" + account_.UserId().ToString(), {{"body", body}});
        const auto fetched = RunToEnd(host_, refresh->Execute());
        EXPECT_TRUE(fetched.Completed) << body;
        EXPECT_THAT(fetched.Values, IsEmpty()) << body;
        EXPECT_EQ(Cached().Value(), before) << body;
    }
    // Far beyond one league's rows: cut off at the gateway's own limit.
    Fault({{"method", "GET"}, {"path", Path("status")}, {"kind", "huge"}, {"bytes", 15'000'000}});
    const auto huge = RunToEnd(host_, refresh->Execute());
    EXPECT_TRUE(huge.Completed);
    EXPECT_THAT(huge.Values, IsEmpty());
    EXPECT_EQ(Cached().Value(), before);
    // Three bad bodies and one oversized reply make four reports; the good fetch adds none.
    ASSERT_THAT(reports_, SizeIs(4));
    EXPECT_EQ(reports_[0].Type, Application::Errors::ExceptionType::Http);
    EXPECT_TRUE(reports_[0].Popup);
}

TEST_F(SeasonalRankingTest, EachCountdownRefreshesTheCache) {
    const auto bus = DependencyManager::Resolve<Application::ApplicationEventBus>();
    using Gameplay::Core::Domain::Events::CountdownEvent;
    bus->Publish(CountdownEvent::Topic, CountdownEvent{3000, 1});
    bus->Publish(CountdownEvent::Topic, CountdownEvent{2000, 2});
    AwaitStatusRequests(2);
    // The wait accepts two or more requests, so the exact count is checked separately: one refresh
    // per event, even when they are published back to back.
    EXPECT_EQ(Count("GET", Path("status")), 2);
    EXPECT_TRUE(Cached().HasValue());
}

TEST_F(SeasonalRankingTest, AnAcceptedCollectPaysTheTierThenRefreshes) {
    SetSeason("PENDING_COLLECT");
    const auto claimed = RunToEnd(host_, Claim(BuildType::Production));
    EXPECT_THAT(claimed.Values, SizeIs(1));
    // The 300 coins are the fixed amount for Gold, paid once under this source name.
    EXPECT_THAT(deposit_->Deposits,
                ElementsAre(std::pair<std::int64_t, std::string>{300, "end_season_reward"}));
    AwaitStatusRequests(1);
    ASSERT_TRUE(Cached().HasValue());
    // The season was set to PENDING_COLLECT, so PendingJoin shows that the cache was filled after
    // the collect went through.
    EXPECT_EQ(Cached().Value()->Season().SeasonStatus(), SeasonStatus::PendingJoin);
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(SeasonalRankingTest, ARefusedCollectDependsOnTheBuild) {
    SetSeason("PENDING_COLLECT");
    const nlohmann::json refusal = {
        {"method", "POST"}, {"path", Path("collect")}, {"kind", "status"}, {"status", 500}};
    // In these two builds a refused collect completes without a value, pays nothing, reports once
    // and starts no refresh. The fault is set again before each claim.
    for (const auto buildType : {BuildType::Production, BuildType::ReleaseCandidate}) {
        Fault(refusal);
        const auto claimed = RunToEnd(host_, Claim(buildType));
        EXPECT_THAT(claimed.Values, IsEmpty());
        EXPECT_TRUE(claimed.Completed);
    }
    EXPECT_THAT(deposit_->Deposits, IsEmpty());
    EXPECT_THAT(reports_, SizeIs(2));
    EXPECT_EQ(Count("GET", Path("status")), 0);

    // The same refusal in a Development build still emits a value, pays and refreshes, and the
    // report count stays at 2.
    Fault(refusal);
    const auto claimed = RunToEnd(host_, Claim(BuildType::Development));
    EXPECT_THAT(claimed.Values, SizeIs(1));
    EXPECT_THAT(deposit_->Deposits, SizeIs(1));
    AwaitStatusRequests(1);
    EXPECT_TRUE(Cached().HasValue());
    EXPECT_THAT(reports_, SizeIs(2));
}

TEST_F(SeasonalRankingTest, ARefreshFailingAfterTheCollectKeepsTheClaim) {
    SetSeason("PENDING_COLLECT");
    // The fault hits the follow-up fetch, not the collect, so the claim itself succeeds.
    Fault({{"method", "GET"}, {"path", Path("status")}, {"kind", "status"}, {"status", 500}});
    const auto claimed = RunToEnd(host_, Claim(BuildType::Production));
    EXPECT_THAT(claimed.Values, SizeIs(1));
    EXPECT_THAT(deposit_->Deposits, SizeIs(1));
    AwaitStatusRequests(1);
    // The report comes from the background refresh, after the claim has ended, so it is polled
    // for. With no successful fetch in this test the cache stays empty.
    EXPECT_TRUE(host_.RunUntil([&] { return reports_.size() == 1; }));
    EXPECT_FALSE(Cached().HasValue());
}

}  // namespace
}  // namespace Norvale::Features::Ranking
