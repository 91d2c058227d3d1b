/*
 * Runs the booster actions and the daily bonus rewards against the test back-end and checks both
 * sides of each call. What was sent is read from the back-end's request journal; what happened
 * locally is read from steps_, to which the recording fakes, the bus subscription and Journaled
 * all append. Sharing one list is what lets a test assert the order of effects and not just their
 * presence. Failures are provoked with Fail, malformed bodies or a cleared account, and then
 * looked for in reports_.
 */
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "economy/dailybonus/Core/Services/DayRewardsProvider.h"
#include "game/boosters/BoosterModule.h"
#include "game/boosters/Core/Actions/ClaimBoost.h"
#include "game/boosters/Core/Actions/DepositBoosters.h"
#include "game/boosters/Core/Actions/GetBoosterInfo.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "testing/GatewayTestSupport.h"
#include "testing/RecordingMetricsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Boosters {
namespace {

using Application::DependencyManager;
using Application::Testing::RunToEnd;
using Core::Domain::BoosterInfo;
using Gameplay::Core::Domain::Events::UserDuplicatedScoreInternalEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr std::int64_t GameId = 987;

// What the actions did, in order, as one journal.
using Steps = std::vector<std::string>;

// Stands in for the coin deposit and notes amount and source, so a claim of 70 coins reads
// "deposit 70 boost". It holds the fixture's list by reference and must not be called after the
// fixture is gone.
class RecordingDeposit final : public Inventory::Core::Actions::DepositCoins {
  public:
    explicit RecordingDeposit(Steps& steps) : steps_(steps) {}
    void Execute(std::int64_t amount,
                 const Functional::Maybe::Maybe<std::string>& source) override {
        // A deposit without a source is written with "-", which keeps it distinguishable from one
        // that names its source.
        steps_.push_back("deposit " + std::to_string(amount) + " " + source.OrElse("-"));
    }

  private:
    Steps& steps_;
};

class RecordingRefresh final : public Inventory::Core::Actions::RefreshInventory {
  public:
    explicit RecordingRefresh(Steps& steps) : steps_(steps) {}
    void Refresh() override { steps_.push_back("refresh"); }

  private:
    Steps& steps_;
};

// Writes the car's numeric id, so CarId::Furious appears as "unlock 12"; renumbering the enum
// would change the expected text.
class RecordingUnlock final : public Customization::Core::Actions::UnlockCar {
  public:
    explicit RecordingUnlock(Steps& steps) : steps_(steps) {}
    void Execute(Customization::Core::Domain::CarId carId) override {
        steps_.push_back("unlock " + std::to_string(static_cast<int>(carId)));
    }

  private:
    Steps& steps_;
};

class BoostersTest : public Application::Testing::GatewayTestFixture {
  protected:
    // The bus and the two inventory fakes are registered before anything is resolved, so the real
    // actions from BoosterModule receive them. The event subscription comes last among these
    // because it resolves the bus, and the guest account is stored at the end for the gateway's
    // requests and the paths built below.
    BoostersTest() {
        Register();
        DependencyManager::Register<Application::ApplicationEventBus,
                                    Application::VantaApplicationEventBus>();
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(
            std::make_shared<RecordingDeposit>(steps_));
        DependencyManager::RegisterInstance<Inventory::Core::Actions::RefreshInventory>(
            std::make_shared<RecordingRefresh>(steps_));
        BoosterModule().Initialize();
        eventSubscription_ =
            DependencyManager::Resolve<Application::ApplicationEventBus>()
                ->Get<UserDuplicatedScoreInternalEvent>(UserDuplicatedScoreInternalEvent::Topic)
                .Subscribe(
                    [this](const UserDuplicatedScoreInternalEvent&) { steps_.push_back("event"); });
        account_ = StoredGuest();
    }
    // The subscription's callback captures this and writes to steps_, so it is ended before the
    // fixture's members are destroyed.
    ~BoostersTest() override { eventSubscription_->Dispose(); }

    std::string UserPath() const { return "/user/" + account_.UserId().ToString(); }
    std::string BoosterPath() const {
        return UserPath() + "/game/" + std::to_string(GameId) + "/booster";
    }
    // Makes the back-end answer the given method and path with status 500; other requests are not
    // matched by it.
    void Fail(const std::string& method, const std::string& path) {
        Fault({{"method", method}, {"path", path}, {"kind", "status"}, {"status", 500}});
    }
    // Records the stream's values into the journal too, so their place among the steps shows.
    Reactive::Observable<Reactive::Unit> Journaled(Reactive::Observable<Reactive::Unit> stream) {
        // Do runs as a value passes through, so "value" lands after the steps the action took
        // before emitting, and is absent when the stream ends empty.
        return stream.Do([this](Reactive::Unit) { steps_.push_back("value"); });
    }

    // Coins and cars go to recording fakes, but DepositBoosters is the real action, so a booster
    // reward still sends a request and can be made to fail with a fault on the back-end.
    Core::Services::DayRewardsProvider Rewards() {
        return Core::Services::DayRewardsProvider(
            DependencyManager::Resolve<Inventory::Core::Actions::DepositCoins>(),
            std::make_shared<RecordingUnlock>(steps_),
            DependencyManager::Resolve<Core::Actions::DepositBoosters>(), metrics_);
    }

    Steps steps_;
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    Reactive::DisposablePtr eventSubscription_;
    Application::UserDetails account_;
};

// With no score set the back-end answers 204 without a body, and the gateway must turn that into a
// score of 0 for the asked game instead of a parsing error.
TEST_F(BoostersTest, TheInfoOfAGameWithoutAScoreIsZeroFromANoContentAnswer) {
    const auto read = RunToEnd(
        host_, DependencyManager::Resolve<Core::Actions::GetBoosterInfo>()->Execute(GameId));
    EXPECT_THAT(read.Values, ElementsAre(BoosterInfo{GameId, 0}));
    const auto request = Journal().back();
    EXPECT_EQ(request["method"], "GET");
    EXPECT_EQ(request["path"], BoosterPath());
    // The session travels in the Cookie header, so the expected value is taken from the stored
    // account and not written out.
    EXPECT_EQ(Headers(request, {"tag", "X-Accept-Version", "Cookie"}),
              (std::vector<std::string>{"tag=TEST_TAG", "X-Accept-Version=2",
                                        "Cookie=" + account_.LoginCookie()}));
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(BoostersTest, TheInfoOfAGameWithAScoreIsThatScore) {
    Control("POST", "booster/" + account_.UserId().ToString() + "/" + std::to_string(GameId),
            {{"boostable_score", 150}});
    const auto read = RunToEnd(
        host_, DependencyManager::Resolve<Core::Actions::GetBoosterInfo>()->Execute(GameId));
    EXPECT_THAT(read.Values, ElementsAre(BoosterInfo{GameId, 150}));
}

// The score is a string where a number is expected. The stream must complete without a value, so a
// caller never mistakes a bad answer for a score of 0.
TEST_F(BoostersTest, AMalformedInfoIsReportedAndEndsWithoutAValue) {
    Control("POST", "booster/" + account_.UserId().ToString() + "/" + std::to_string(GameId),
            {{"body", R"({"boostable_score":"many"})"}});
    const auto read = RunToEnd(
        host_, DependencyManager::Resolve<Core::Actions::GetBoosterInfo>()->Execute(GameId));
    EXPECT_TRUE(read.Completed);
    EXPECT_THAT(read.Values, IsEmpty());
    ASSERT_THAT(reports_, SizeIs(1));
    EXPECT_EQ(reports_[0].Type, Application::Errors::ExceptionType::Http);
    EXPECT_TRUE(reports_[0].Popup);
}

TEST_F(BoostersTest, AClaimDepositsTheExtraCoinsThenAnnouncesThemThenPassesOn) {
    const auto claimed = RunToEnd(
        host_,
        Journaled(DependencyManager::Resolve<Core::Actions::ClaimBoost>()->Execute(GameId, 70)));
    EXPECT_THAT(claimed.Values, SizeIs(1));
    // The order is the contract: coins are deposited before the event goes out, and both are done
    // by the time the caller gets its value.
    EXPECT_THAT(steps_, ElementsAre("deposit 70 boost", "event", "value"));
    const auto request = Journal().back();
    EXPECT_EQ(request["method"], "POST");
    EXPECT_EQ(request["path"], BoosterPath());
    EXPECT_EQ(request["query"], "payment_type=VIDEO_REWARD");
    EXPECT_EQ(request["body"], "{}");
    EXPECT_THAT(reports_, IsEmpty());
}

// The empty journal shows three things at once: no coins were deposited, no event was published
// and no value reached the caller. The stream still completes, because the error goes to the
// report and not to the subscriber.
TEST_F(BoostersTest, ARefusedClaimIsReportedAndPaysNothing) {
    Fail("POST", BoosterPath());
    const auto claimed = RunToEnd(
        host_,
        Journaled(DependencyManager::Resolve<Core::Actions::ClaimBoost>()->Execute(GameId, 70)));
    EXPECT_TRUE(claimed.Completed);
    EXPECT_THAT(steps_, IsEmpty());
    ASSERT_THAT(reports_, SizeIs(1));
    EXPECT_EQ(Application::Testing::HttpStatusOf(reports_[0].Error), 500);
    EXPECT_TRUE(reports_[0].Popup);
}

TEST_F(BoostersTest, ADepositPostsTheBoostersThenRefreshesTheInventoryOnce) {
    const auto deposited = RunToEnd(
        host_, Journaled(DependencyManager::Resolve<Core::Actions::DepositBoosters>()->Execute(1)));
    EXPECT_THAT(deposited.Values, SizeIs(1));
    EXPECT_THAT(steps_, ElementsAre("refresh", "value"));
    // The refresh is a fake that sends nothing, so the last request in the journal is still the
    // deposit.
    const auto request = Journal().back();
    EXPECT_EQ(request["method"], "POST");
    EXPECT_EQ(request["path"], UserPath() + "/cars/dailybonus");
    EXPECT_EQ(request["body"], R"({"amount":1,"currency":"RIGHT_ANSWERS"})");
}

TEST_F(BoostersTest, AFailedDepositIsReportedAndRefreshesNothing) {
    Fail("POST", UserPath() + "/cars/dailybonus");
    const auto deposited = RunToEnd(
        host_, Journaled(DependencyManager::Resolve<Core::Actions::DepositBoosters>()->Execute(2)));
    EXPECT_TRUE(deposited.Completed);
    // Neither "refresh" nor "value" may appear: the refresh depends on the deposit having
    // succeeded.
    EXPECT_THAT(steps_, IsEmpty());
    EXPECT_THAT(reports_, SizeIs(1));
}

// Calls the gateway directly to show that the missing account is handled there, before any action
// adds its own steps. Each of the three calls completes and adds one report, while the request
// count stays as it was.
TEST_F(BoostersTest, WithoutAStoredAccountNothingIsSentAndTheFailureIsReported) {
    repository_->Clear();
    const auto sentBefore = Journal().size();
    const auto gateway = DependencyManager::Resolve<Core::Services::BoosterGateway>();
    EXPECT_TRUE(RunToEnd(host_, gateway->GetBoosterInfo(GameId)).Completed);
    EXPECT_TRUE(RunToEnd(host_, gateway->ClaimBooster(GameId)).Completed);
    EXPECT_TRUE(RunToEnd(host_, gateway->DepositBoosters(1)).Completed);
    EXPECT_EQ(Journal().size(), sentBefore);
    EXPECT_THAT(reports_, SizeIs(3));
}

// Each reward is subscribed to and finishes before the next one is made, which fixes the order of
// the steps. The coin source "daily_bonus" is supplied by the reward, unlike the "boost" of a
// claim.
TEST_F(BoostersTest, DayRewardsArePaidThroughTheirOwnActions) {
    const auto provider = Rewards();

    const auto coins = provider.MakeCoinReward(50);
    EXPECT_EQ(coins->Amount(), 50u);
    EXPECT_THAT(RunToEnd(host_, coins->Deposit()).Values, SizeIs(1));
    const auto car = provider.MakeCarReward(Customization::Core::Domain::CarId::Furious);
    EXPECT_THAT(RunToEnd(host_, car->Deposit()).Values, SizeIs(1));
    const auto boosters = provider.MakeBoosterReward(2);
    EXPECT_EQ(boosters->Amount(), 2);
    EXPECT_THAT(RunToEnd(host_, boosters->Deposit()).Values, SizeIs(1));

    // The booster deposit shows up only as "refresh", since its amount goes out in the request
    // body checked next.
    EXPECT_THAT(steps_, ElementsAre("deposit 50 daily_bonus", "unlock 12", "refresh"));
    EXPECT_EQ(Journal().back()["body"], R"({"amount":2,"currency":"RIGHT_ANSWERS"})");
    // Of the three rewards paid here, just the booster one leaves a metrics line through this
    // service.
    EXPECT_THAT(metrics_->Lines(), ElementsAre("ecn_booster_earned amount=2 source=daily_bonus"));
}

// The metric must follow a successful deposit: when the request fails, the reward gives no value
// and no earning is logged.
TEST_F(BoostersTest, AFailedBoosterRewardLogsNothing) {
    const auto provider = Rewards();
    Fail("POST", UserPath() + "/cars/dailybonus");
    EXPECT_THAT(RunToEnd(host_, provider.MakeBoosterReward(1)->Deposit()).Values, IsEmpty());
    EXPECT_THAT(metrics_->Events(), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Features::Boosters
