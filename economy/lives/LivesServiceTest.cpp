/*
 * Checks the lives rules against a store in memory and a clock that the tests set by hand. A test
 * stores a count and a start date, moves the clock, calls the service and compares the summary,
 * the stored values and the published events. Times are written as offsets from one fixed start,
 * so the 15 minute periods can be followed by hand. The fixture subscribes to both events before
 * the test body runs, which lets a test also prove that nothing was published.
 */
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/clock/DateUtils.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/LocalLivesRepository.h"
#include "economy/lives/NotEnoughLivesException.h"
#include "testing/LivesTestSupport.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Lives {
namespace {

using Application::LifeConsumedEvent;
using Application::LivesDepositedEvent;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using System::DateTime;
using System::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records deposits as pairs of the count before and after, and consumptions as the count before.
class LivesServiceTest : public ::testing::Test {
  protected:
    LivesServiceTest() {
        subscriptions_.push_back(world_.bus->Get<LivesDepositedEvent>(LivesDepositedEvent::Topic)
                                     .Subscribe([this](const LivesDepositedEvent& event) {
                                         deposits_.emplace_back(event.InitialLives,
                                                                event.FinalLives);
                                     }));
        subscriptions_.push_back(world_.bus->Get<LifeConsumedEvent>(LifeConsumedEvent::Topic)
                                     .Subscribe([this](const LifeConsumedEvent& event) {
                                         consumed_.push_back(event.LivesBeforeConsumption);
                                     }));
    }
    // The handlers capture the fixture, so they are disposed before its members are destroyed.
    ~LivesServiceTest() override {
        for (const auto& subscription : subscriptions_) subscription->Dispose();
    }

    // Reads the repository directly, because asking the service for a summary could apply a
    // recharge and change what is being checked.
    Maybe<DateTime> StoredStart() { return world_.repository->GetRepositionStartDate(); }
    Maybe<std::int32_t> StoredLives() { return world_.repository->GetLives(); }

    Testing::LivesWorld world_;
    const DateTime t_ = Testing::StartOfTests();
    std::vector<std::pair<std::int32_t, std::int32_t>> deposits_;
    std::vector<std::int32_t> consumed_;
    std::vector<Reactive::DisposablePtr> subscriptions_;
};

TEST_F(LivesServiceTest, FixedConfigurationsAreEightLivesFifteenMinutesAndTwoPerVideo) {
    const LivesConfig config = FixedConfigurations().Get();
    EXPECT_EQ(config.InitialLives, 8);
    EXPECT_EQ(config.MaximumLives, 8);
    EXPECT_EQ(config.RechargeTime, TimeSpan::FromMinutes(15));
    EXPECT_EQ(config.LivesPerVideo, 2);
}

// With nothing stored the count falls back to InitialLives, and no start date exists until a life
// is missing. The event carries 8, the count before the consumption, while the store holds 7.
TEST_F(LivesServiceTest, ANewPlayerHasEightLivesAndTheFirstConsumptionStartsTheRecharge) {
    const LivesSummary summary = world_.service->GetLivesSummary();
    EXPECT_EQ(summary.CurrentlyAvailableLives, 8);
    EXPECT_FALSE(summary.NextLifeRecharge.HasValue());

    world_.service->ConsumeLife();

    EXPECT_EQ(StoredLives(), ToMaybe(std::int32_t{7}));
    EXPECT_EQ(StoredStart(), ToMaybe(t_));
    EXPECT_EQ(world_.storage->GetString(LocalLivesRepository::RepositionDate),
              Application::DateUtils::SerializeTime(t_));
    // The trailing Z marks the stored time as UTC.
    EXPECT_EQ(world_.storage->GetString(LocalLivesRepository::RepositionDate).back(), 'Z');
    EXPECT_THAT(consumed_, ElementsAre(8));
}

TEST_F(LivesServiceTest, OneLifeComesBackExactlyAtTheEndOfThePeriod) {
    world_.Store(7, t_);
    // At 14:59 no whole period has passed, so the count stays at 7 and the next life is still due
    // at 15:00. One second later the period is complete, the count reaches the maximum and the
    // date is cleared.
    world_.clock->Set(t_ + TimeSpan::FromMinutes(15) - TimeSpan::FromSeconds(1));
    LivesSummary summary = world_.service->GetLivesSummary();
    EXPECT_EQ(summary.CurrentlyAvailableLives, 7);
    EXPECT_EQ(summary.NextLifeRecharge, ToMaybe(t_ + TimeSpan::FromMinutes(15)));
    EXPECT_THAT(deposits_, IsEmpty());

    world_.clock->Set(t_ + TimeSpan::FromMinutes(15));
    summary = world_.service->GetLivesSummary();
    EXPECT_EQ(summary.CurrentlyAvailableLives, 8);
    EXPECT_FALSE(summary.NextLifeRecharge.HasValue());
    EXPECT_FALSE(StoredStart().HasValue());
    EXPECT_THAT(deposits_, ElementsAre(std::pair(7, 8)));
}

TEST_F(LivesServiceTest, APartlyElapsedPeriodKeepsCountingAfterARecharge) {
    world_.Store(5, t_);
    // 31 minutes hold two whole periods, so 5 becomes 7 and the start moves by 30 minutes. The
    // remaining minute still counts, which puts the next life at 45 minutes and not at 46.
    world_.clock->Set(t_ + TimeSpan::FromMinutes(31));
    const LivesSummary summary = world_.service->GetLivesSummary();
    EXPECT_EQ(summary.CurrentlyAvailableLives, 7);
    EXPECT_EQ(StoredStart(), ToMaybe(t_ + TimeSpan::FromMinutes(30)));
    EXPECT_EQ(summary.NextLifeRecharge, ToMaybe(t_ + TimeSpan::FromMinutes(45)));
    EXPECT_THAT(deposits_, ElementsAre(std::pair(5, 7)));
}

TEST_F(LivesServiceTest, ALongAbsenceFillsUpToTheMaximum) {
    world_.Store(0, t_);
    // Two hours are exactly 8 periods, enough to fill an empty count; being full also ends the
    // recharge.
    world_.clock->Set(t_ + TimeSpan::FromHours(2));
    const LivesSummary summary = world_.service->GetLivesSummary();
    EXPECT_EQ(summary.CurrentlyAvailableLives, 8);
    EXPECT_FALSE(summary.NextLifeRecharge.HasValue());
    EXPECT_THAT(deposits_, ElementsAre(std::pair(0, 8)));
}

// Guards the order of writes in a recharge. The single period in 16 minutes moves the start to
// minute 15 before the event, so the nested summary sees one elapsed minute and credits nothing.
// If the date were written after the event, the nested call would count the first period again.
TEST_F(LivesServiceTest, ASummaryAskedFromInsideTheDepositEventDepositsNothingMore) {
    world_.Store(5, t_);
    world_.clock->Set(t_ + TimeSpan::FromMinutes(16));
    std::vector<LivesSummary> nested;
    subscriptions_.push_back(world_.bus->Get<LivesDepositedEvent>(LivesDepositedEvent::Topic)
                                 .Subscribe([&](const LivesDepositedEvent&) {
                                     nested.push_back(world_.service->GetLivesSummary());
                                 }));
    const LivesSummary outer = world_.service->GetLivesSummary();

    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(nested[0].CurrentlyAvailableLives, 6);
    EXPECT_EQ(nested[0].NextLifeRecharge, ToMaybe(t_ + TimeSpan::FromMinutes(30)));
    EXPECT_EQ(outer.CurrentlyAvailableLives, 6);
    EXPECT_THAT(deposits_, ElementsAre(std::pair(5, 6)));
}

TEST_F(LivesServiceTest, AClockSetBackBeforeTheStartRechargesAndRepairsNothing) {
    world_.Store(3, t_);
    // The elapsed time is minus 60 minutes, which yields no periods. The stored start is kept as
    // it was, so the next life is still announced for 15 minutes after it.
    world_.clock->Set(t_ - TimeSpan::FromHours(1));
    const LivesSummary summary = world_.service->GetLivesSummary();
    EXPECT_EQ(summary.CurrentlyAvailableLives, 3);
    EXPECT_EQ(summary.NextLifeRecharge, ToMaybe(t_ + TimeSpan::FromMinutes(15)));
    EXPECT_EQ(StoredStart(), ToMaybe(t_));
    EXPECT_THAT(deposits_, IsEmpty());
}

// The exception is thrown before any write, so the count, the date and the event list all stay
// untouched.
TEST_F(LivesServiceTest, ConsumingAtZeroThrowsAndLeavesTheStoreAlone) {
    world_.Store(0, t_);
    EXPECT_THROW(world_.service->ConsumeLife(), NotEnoughLivesException);
    EXPECT_EQ(StoredLives(), ToMaybe(std::int32_t{0}));
    EXPECT_EQ(StoredStart(), ToMaybe(t_));
    EXPECT_THAT(consumed_, IsEmpty());
}

TEST_F(LivesServiceTest, ConsumingDuringARechargeKeepsItsStart) {
    world_.Store(5, t_);
    // Ten minutes into the period the consumption lowers the count but leaves the date, so the
    // player waits five more minutes and not fifteen.
    world_.clock->Set(t_ + TimeSpan::FromMinutes(10));
    world_.service->ConsumeLife();
    EXPECT_EQ(StoredLives(), ToMaybe(std::int32_t{4}));
    EXPECT_EQ(StoredStart(), ToMaybe(t_));
}

// Runs the deposit rules as a table. The start survives as long as the result is below 8: 0 + 2
// keeps it, while 7 + 2 is capped at 8 and clears it. A deposit of 0 or -3, or one made when
// already full, publishes nothing.
TEST_F(LivesServiceTest, VideoDepositsAreCappedAndKeepTheRunningPeriod) {
    struct Case {
        std::int32_t lives;
        std::int32_t deposit;
        std::int32_t expectedLives;
        bool startKept;
        std::vector<std::pair<std::int32_t, std::int32_t>> events;
    };
    const std::vector<Case> cases = {
        {0, 2, 2, true, {{0, 2}}}, {7, 2, 8, false, {{7, 8}}},
        {8, 2, 8, false, {}},      {5, 0, 5, true, {}},
        {5, -3, 5, true, {}},      {1, 2'000'000'000, 8, false, {{1, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + " + " + std::to_string(c.deposit));
        deposits_.clear();
        // A full player has no recharge running, so 8 is stored without a start date, as the
        // service itself would leave it.
        if (c.lives < 8) {
            world_.Store(c.lives, t_);
        } else {
            world_.Store(c.lives);
        }
        world_.service->DepositLives(c.deposit);
        EXPECT_EQ(StoredLives(), ToMaybe(std::int32_t{c.expectedLives}));
        EXPECT_EQ(StoredStart().HasValue(), c.startKept);
        // The date must be the same one, not just present: unlike a recharge, a video deposit does
        // not move the start.
        if (c.startKept) {
            EXPECT_EQ(StoredStart(), ToMaybe(t_));
        }
        EXPECT_EQ(deposits_, c.events);
    }
}

TEST_F(LivesServiceTest, EveryOperationWritesItsConsoleLine) {
    Norvale::Testing::LoggedLines log;
    world_.Store(5, t_);
    // 16 minutes credit one life, which produces the line ending in 1. The video line has no space
    // before its number, and the expected text has to match that.
    world_.clock->Set(t_ + TimeSpan::FromMinutes(16));
    world_.service->GetLivesSummary();
    world_.service->ConsumeLife();
    world_.service->DepositLives(2);
    EXPECT_THAT(
        log.Lines(),
        ::testing::IsSupersetOf(
            {std::string("Lives - GetLivesSummary"), std::string("Lives - Deposit lives 1"),
             std::string("Lives - ConsumeLife"), std::string("Lives - Deposit lives video2")}));
}

// An unreadable count falls back to the initial 8, and an unreadable date means no recharge is
// running. The text problems are logged and the summary is still returned.
TEST_F(LivesServiceTest, StoredTextThatDoesNotParseCountsAsAbsent) {
    world_.storage->SetString(LocalLivesRepository::LivesCounter, "seven");
    world_.storage->SetString(LocalLivesRepository::RepositionDate, "yesterday");
    Norvale::Testing::LoggedLines log;
    const LivesSummary summary = world_.service->GetLivesSummary();
    EXPECT_EQ(summary.CurrentlyAvailableLives, 8);
    EXPECT_FALSE(summary.NextLifeRecharge.HasValue());
    EXPECT_THAT(log.Lines(),
                ::testing::Contains(::testing::HasSubstr("stored lives count is not a number")));
    EXPECT_THAT(log.Lines(),
                ::testing::Contains(::testing::HasSubstr("stored recharge start is not a date")));
}

}  // namespace
}  // namespace Norvale::Features::Lives
