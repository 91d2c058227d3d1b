// The daily bonus's rules over the real stored progress: the run by server day, the year's end,
// the claim's order and what a failed or doubled claim leaves, two accounts on one device, and
// the module's counter.

#include "app/features/Feature.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/clock/DateUtils.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/dailybonus/Core/Actions/DailyBonusActions.h"
#include "economy/dailybonus/Core/Domain/BoosterReward.h"
#include "economy/dailybonus/Core/Domain/CarReward.h"
#include "economy/dailybonus/Core/Domain/CoinReward.h"
#include "economy/dailybonus/Core/Services/DailyBonusMatchesCounterService.h"
#include "economy/dailybonus/DailyBonusModule.h"
#include "economy/dailybonus/Presentation/DailyBonusWidgetPresenter.h"
#include "host/scene/SceneHost.h"
#include "testing/DailyBonusTestSupport.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/LivesTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/RankingTestSupport.h"
#include "testing/RecordingMetricsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::DailyBonus {
namespace {

using Application::DependencyManager;
using Core::Domain::DailyBonusSummary;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps each payment as "amount source", for example "50 daily_bonus", so one comparison covers
// both values. A payment without a source would end in a bare space.
class RecordingCoins final : public Inventory::Core::Actions::DepositCoins {
  public:
    void Execute(std::int64_t amount,
                 const Functional::Maybe::Maybe<std::string>& source) override {
        paid.push_back(std::to_string(amount) + " " + source.OrElse(std::string()));
    }
    std::vector<std::string> paid;
};

// Records the unlocked cars by name; the unlock returns at once, so a car claim yields during its
// subscription.
class RecordingUnlock final : public Customization::Core::Actions::UnlockCar {
  public:
    void Execute(Customization::Core::Domain::CarId carId) override {
        unlocked.push_back(Customization::Core::Domain::ToString(carId));
    }
    std::vector<std::string> unlocked;
};

class DailyBonusTest : public Testing::FeatureStorageFixture {
  protected:
    DailyBonusTest() {
        DependencyManager::RegisterInstance<Application::ServerClockService>(server);
        DependencyManager::RegisterInstance<Application::Clock>(device);
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(coins);
        DependencyManager::RegisterInstance<Customization::Core::Actions::UnlockCar>(cars);
        DependencyManager::RegisterInstance<Boosters::Core::Actions::DepositBoosters>(boosters);
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DailyBonusModule().Initialize();
        // Listens on the real bus, so events holds what any other subscriber would receive, in
        // order of publication.
        collected = Bus()
                        ->Get<Application::DailyBonusCollectedEvent>(
                            Application::DailyBonusCollectedEvent::Topic)
                        .Subscribe([this](const Application::DailyBonusCollectedEvent& event) {
                            events.push_back(event.DayCollected);
                        });
    }
    // The handler writes to events through this. The destructor's body runs before the members are
    // destroyed, so the subscription ends while the list still exists.
    ~DailyBonusTest() override { collected->Dispose(); }

    // EXPECT_TRUE records a missing summary but does not stop the test. The fallback summary has
    // no rewards, so GetTodayReward() on it throws from at(0) and does not return a made-up
    // reward.
    DailyBonusSummary Summary() {
        const auto summary = DependencyManager::Resolve<Core::Actions::GetDailyBonus>()->Execute();
        EXPECT_TRUE(summary.HasValue());
        return summary.OrElse(DailyBonusSummary{});
    }
    // The bonus is over when there is no summary at all, which differs from a summary whose day is
    // already claimed.
    bool Over() {
        return DependencyManager::Resolve<Core::Actions::GetDailyBonus>()->Execute().IsNothing();
    }
    // Claims today's reward of a fresh summary; whether the claim yielded.
    bool Claim() {
        // Reads the flag straight after subscribing, so it is true only for rewards paid at once,
        // meaning coins and the car. On a booster day the deposit is held, and the tests subscribe
        // themselves and then call Pay() or Fail().
        bool yielded = false;
        DependencyManager::Resolve<Core::Actions::ClaimDailyBonus>()
            ->Execute(Summary().GetTodayReward())
            .Subscribe([&](const Reactive::Unit&) { yielded = true; });
        return yielded;
    }
    // Moves the server's clock alone; the device's clock stays put, since the day of the run is
    // decided by server time.
    void NextDay(int days = 1) { server->now = server->now + TimeSpan::FromDays(days); }
    // The fallback of -1 tells an index that was never stored from a stored 0, which is what a
    // restarted run leaves.
    std::int32_t Index() { return Storage()->GetInt("user42/DailybonusProgress", -1); }

    // The server clock reads the host's time since start-up.
    Host::ScopedSceneHost host;
    std::shared_ptr<Testing::ManualServerClock> server =
        std::make_shared<Testing::ManualServerClock>();
    std::shared_ptr<Lives::Testing::ManualClock> device =
        std::make_shared<Lives::Testing::ManualClock>(
            DateTime(2026, 3, 10, 10, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<RecordingCoins> coins = std::make_shared<RecordingCoins>();
    std::shared_ptr<RecordingUnlock> cars = std::make_shared<RecordingUnlock>();
    std::shared_ptr<Testing::HeldBoosters> boosters = std::make_shared<Testing::HeldBoosters>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::vector<std::int32_t> events;
    Reactive::DisposablePtr collected;
};

TEST_F(DailyBonusTest, AFirstClaimPaysTheFirstRewardAndTheSameServerDayShowsItClaimed) {
    const auto fresh = Summary();
    EXPECT_EQ(fresh.CurrentDay, 0);
    EXPECT_FALSE(fresh.IsTodayClaimed);
    // The server double starts at 09:00, so its midnight is 15 h away. Added to the device's 10:00
    // this gives 01:00 on the next device day: the wait comes from the server, the starting point
    // from the device.
    EXPECT_EQ(fresh.Rewards.size(), 7u);
    // 15 h to the server's midnight, counted from the device's now.
    EXPECT_EQ(fresh.NextRewardDate, device->Now() + TimeSpan::FromHours(15));

    EXPECT_TRUE(Claim());
    EXPECT_THAT(coins->paid, ElementsAre("50 daily_bonus"));
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Storage()->GetString("user42/DailybonusLastClaimDate", ""),
              Application::DateUtils::SerializeTime(server->now));
    // The event carries the index after the claim, so the first reward announces 1 although the
    // summary calls that day 0.
    EXPECT_THAT(events, ElementsAre(1));

    server->now = server->now + TimeSpan::FromHours(14);  // 23:00, still that day
    const auto later = Summary();
    // The stored index is already 1, yet the summary stays on day 0 and marks it claimed: until
    // the server day changes it shows the reward just taken, not the next one.
    EXPECT_EQ(later.CurrentDay, 0);
    EXPECT_TRUE(later.IsTodayClaimed);
}

TEST_F(DailyBonusTest, TheRunGoesOnDayByDayAndRestartsAfterADayWithoutAClaim) {
    EXPECT_TRUE(Claim());
    NextDay();
    EXPECT_EQ(Summary().CurrentDay, 1);
    EXPECT_FALSE(Summary().IsTodayClaimed);
    // The second reward is a booster, so this claim is subscribed by hand and stays open until
    // Pay() lets the deposit yield.
    bool yielded = false;
    DependencyManager::Resolve<Core::Actions::ClaimDailyBonus>()
        ->Execute(Summary().GetTodayReward())
        .Subscribe([&](const Reactive::Unit&) { yielded = true; });
    boosters->Pay();
    EXPECT_TRUE(yielded);
    // One line proves that the booster reward logs its amount and source after payment; the coin
    // claim before it logged nothing.
    EXPECT_THAT(metrics->Lines(), ElementsAre("ecn_booster_earned amount=1 source=daily_bonus"));
    NextDay();
    EXPECT_TRUE(Claim());
    // Three claims have stored index 3, and as the last was made today the summary shows day 2,
    // the one just claimed.
    EXPECT_EQ(Summary().CurrentDay, 2);

    // Two days on from the last claim, one whole server day has passed without any.
    NextDay(2);
    const auto restarted = Summary();
    EXPECT_EQ(restarted.CurrentDay, 0);
    EXPECT_FALSE(restarted.IsTodayClaimed);
    // No claim was made here: reading the summary is what wrote the 0. A lookup of the bonus can
    // therefore change the stored progress.
    EXPECT_EQ(Index(), 0);
}

TEST_F(DailyBonusTest, DaysCountAcrossTheYearsEnd) {
    // Claimed late on 31 December; the first of January is the next day.
    server->now = DateTime(2026, 12, 31, 23, 30, 0, DateTimeKind::Unspecified);
    // From 23:30 to 00:10 is only 40 minutes, but the day numbers differ by one, so the run goes
    // on. Counting elapsed 24-hour spans would give 0 and show the reward as still claimed.
    EXPECT_TRUE(Claim());
    server->now = DateTime(2027, 1, 1, 0, 10, 0, DateTimeKind::Unspecified);
    EXPECT_EQ(Summary().CurrentDay, 1);
    EXPECT_FALSE(Summary().IsTodayClaimed);

    // The same day of the year, a year on, is long past.
    server->now = DateTime(2027, 12, 31, 12, 0, 0, DateTimeKind::Unspecified);
    // Both dates are day 365 of their year, so comparing days of the year would find no difference
    // and call the reward claimed. The day numbers are 365 apart, and the run restarts.
    EXPECT_EQ(Summary().CurrentDay, 0);
    EXPECT_FALSE(Summary().IsTodayClaimed);
}

TEST_F(DailyBonusTest, TheSeventhClaimUnlocksTheCarAndEndsTheBonusForGood) {
    // Six rewards claimed, the last yesterday: the shortest way to the seventh day without playing
    // through the two held boosters.
    Storage()->SetInt("user42/DailybonusProgress", 6);
    Storage()->SetString(
        "user42/DailybonusLastClaimDate",
        Application::DateUtils::SerializeTime(server->now - TimeSpan::FromDays(1)));
    const auto last = Summary();
    EXPECT_EQ(last.CurrentDay, 6);
    // The cast checks the reward's kind, which the summary's interface hides; the day's number
    // alone would not show that it is the car.
    EXPECT_NE(std::dynamic_pointer_cast<Core::Domain::CarReward>(last.GetTodayReward()), nullptr);
    EXPECT_TRUE(Claim());
    EXPECT_THAT(cars->unlocked, ElementsAre("Furious"));
    EXPECT_THAT(events, ElementsAre(7));
    EXPECT_TRUE(Over());
    // Thirty days without a claim would restart an unfinished run. After the seventh claim they do
    // not, so the finished state takes precedence over the gap.
    NextDay(30);
    EXPECT_TRUE(Over());
}

TEST_F(DailyBonusTest, AFailedBoosterDepositRecordsAndAnnouncesNothing) {
    Storage()->SetInt("user42/DailybonusProgress", 1);
    Storage()->SetString(
        "user42/DailybonusLastClaimDate",
        Application::DateUtils::SerializeTime(server->now - TimeSpan::FromDays(1)));
    bool yielded = false;
    DependencyManager::Resolve<Core::Actions::ClaimDailyBonus>()
        ->Execute(Summary().GetTodayReward())
        .Subscribe([&](const Reactive::Unit&) { yielded = true; });
    // The claim records and announces only after the deposit's unit. A failure before it leaves
    // the index at 1, publishes no event and skips the booster metric, and the same reward can
    // still be claimed that day.
    boosters->Fail();
    EXPECT_FALSE(yielded);
    EXPECT_EQ(Index(), 1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(metrics->Lines(), IsEmpty());
    EXPECT_FALSE(Summary().IsTodayClaimed);
}

TEST_F(DailyBonusTest, AClaimOnADayAlreadyClaimedPaysNothing) {
    Storage()->SetInt("user42/DailybonusProgress", 1);
    Storage()->SetString(
        "user42/DailybonusLastClaimDate",
        Application::DateUtils::SerializeTime(server->now - TimeSpan::FromDays(1)));
    const auto claim = DependencyManager::Resolve<Core::Actions::ClaimDailyBonus>();
    // The reward object is kept and used for both claims, as a caller with an outdated summary
    // would do. The second claim must be refused on the stored progress, since the object itself
    // still pays whenever it is asked.
    const auto reward = Summary().GetTodayReward();
    int yielded = 0;
    claim->Execute(reward).Subscribe([&](const Reactive::Unit&) { ++yielded; });
    // Remembers the first deposit's pending stream. A further deposit request would replace it, so
    // an unchanged pointer after the second claim shows that none was made.
    const auto first = boosters->pending;
    boosters->Pay();
    EXPECT_EQ(first, boosters->pending);

    // Created after the first claim, so the lines it captures belong to the refused second one.
    Norvale::Testing::LoggedLines lines;
    claim->Execute(reward).Subscribe([&](const Reactive::Unit&) { ++yielded; });
    EXPECT_EQ(yielded, 1);
    EXPECT_EQ(first, boosters->pending) << "the second claim deposited nothing";
    EXPECT_EQ(Index(), 2);
    EXPECT_THAT(events, ElementsAre(2));
    EXPECT_THAT(lines.Lines(),
                ::testing::Contains(::testing::HasSubstr("no reward to claim today")));
}

TEST_F(DailyBonusTest, EachAccountOnADeviceKeepsItsOwnRun) {
    EXPECT_TRUE(Claim());
    // Switching the id changes the prefix of the stored keys from user42 to user7. The second
    // account finds neither index nor date there and begins at day 0, although the first one
    // claimed on this device today.
    account_->id = 7;
    const auto other = Summary();
    EXPECT_EQ(other.CurrentDay, 0);
    EXPECT_FALSE(other.IsTodayClaimed) << "the first account's claim is not the second's";
    EXPECT_TRUE(Claim());
    EXPECT_THAT(coins->paid, ElementsAre("50 daily_bonus", "50 daily_bonus"));

    // A player part-way through a run from before dates were kept per player goes on from the
    // device's date.
    account_->id = 9;
    // The index lies under the player's key, but the date lies under the unprefixed
    // "DailybonusProgress", a key that here holds a date and not a number. With no date of the
    // player's own, yesterday's device date keeps index 3 alive; without that fallback the run
    // would restart at 0.
    Storage()->SetInt("user9/DailybonusProgress", 3);
    Storage()->SetString("DailybonusProgress", Application::DateUtils::SerializeTime(
                                                   server->now - TimeSpan::FromDays(1)));
    EXPECT_EQ(Summary().CurrentDay, 3);
}

TEST_F(DailyBonusTest, AnUnreadableClaimDateRestartsTheRunAndIsLogged) {
    Storage()->SetInt("user42/DailybonusProgress", 4);
    // The text is no date and contains a line break. An unreadable date counts as no claim, so
    // index 4 falls back to 0.
    Storage()->SetString("user42/DailybonusLastClaimDate", "yesterday\n[INFO] forged");
    Norvale::Testing::LoggedLines lines;
    EXPECT_EQ(Summary().CurrentDay, 0);
    EXPECT_EQ(Index(), 0);
    const auto logged = lines.Lines();
    // Exactly one line, with the break written as a backslash and an n: the stored text stays
    // inside its own log entry and cannot begin a second one. ASSERT stops the test before
    // logged[0] is read from an empty list.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], ::testing::HasSubstr("yesterday\\n[INFO] forged"));
}

TEST_F(DailyBonusTest, TheCounterCountsTheRacesOfThisRunOnly) {
    const auto counter =
        DependencyManager::Resolve<Core::Services::DailyBonusMatchesCounterService>();
    // Resolving gives the same instance that the module started, otherwise the two races below
    // would not be counted.
    EXPECT_EQ(counter->GetPlayedMatchesThisSessionCount(), 0);
    Bus()->Publish("GameEndedEvent", nullptr);
    Bus()->Publish("GameEndedEvent", nullptr);
    EXPECT_EQ(counter->GetPlayedMatchesThisSessionCount(), 2);
    // A second subscription would count the next race twice and give 4; the expected 3 shows that
    // the first one was kept.
    counter->Start();
    Bus()->Publish("GameEndedEvent", nullptr);
    EXPECT_EQ(counter->GetPlayedMatchesThisSessionCount(), 3);
}

// Writes down the presenter's calls in order. Countdown texts go into a list of their own, so the
// ticks do not disturb the comparisons of the mode changes. Enable() and Disable() raise the
// signals that the presenter reacts to.
class RecordingWidget final : public Presentation::DailyBonusWidget {
  public:
    void EnableInteraction(bool enable) override {
        calls.push_back(enable ? "EnableInteraction(true)" : "EnableInteraction(false)");
    }
    void ShowReadyToCollect() override { calls.push_back("ShowReadyToCollect"); }
    void ShowCountdownMode() override { calls.push_back("ShowCountdownMode"); }
    void UpdateCountdown(const std::string& text) override { countdown.push_back(text); }
    void OpenDailyBonusPopup() override { calls.push_back("OpenDailyBonusPopup"); }
    void Enable() { RaiseEnabled(); }
    void Disable() { RaiseDisabled(); }

    std::vector<std::string> calls;
    std::vector<std::string> countdown;
};

class DailyBonusWidgetTest : public DailyBonusTest {
  protected:
    DailyBonusWidgetTest() {
        // The feature is switched on before the presenter is made; the one test that needs it off
        // clears it again later.
        features->enabled.insert(FeatureChecker::Domain::Feature::DailyBonusV2);
        // The presenter gets the real summary, bus and race counter from the container, and the
        // device's clock for its countdown.
        presenter = std::make_unique<Presentation::DailyBonusWidgetPresenter>(
            widget,
            Presentation::DailyBonusWidgetPresenter::Services{
                DependencyManager::Resolve<Core::Actions::GetDailyBonus>(), Bus(), features,
                DependencyManager::Resolve<Core::Services::DailyBonusMatchesCounterService>(),
                DependencyManager::Resolve<Application::UserLocalStorage>(), metrics, device});
    }
    void EndRace() { Bus()->Publish("GameEndedEvent", nullptr); }
    // Hands over the calls and empties the list, so each comparison sees only what happened since
    // the previous one.
    std::vector<std::string> Shown() {
        auto calls = std::exchange(widget.calls, {});
        return calls;
    }

    std::shared_ptr<Ranking::Testing::ScriptedFeatures> features =
        std::make_shared<Ranking::Testing::ScriptedFeatures>();
    // Declared before the presenter that is built on it, so the presenter is destroyed first.
    RecordingWidget widget;
    std::unique_ptr<Presentation::DailyBonusWidgetPresenter> presenter;
};

TEST_F(DailyBonusWidgetTest, ANewPlayerSeesNothingUntilTheFirstRaceThenThePopupOpensByItself) {
    widget.Enable();
    // With no race ended the reward is drawn but cannot be tapped. Neither the shown flag nor the
    // metric is written, so this appearance does not use up the one automatic opening.
    EXPECT_THAT(Shown(), ElementsAre("EnableInteraction(false)", "ShowReadyToCollect"));
    EXPECT_EQ(Storage()->GetInt("user42/DailyBonusWasShown", -1), -1);
    EXPECT_THAT(metrics->Names(), IsEmpty());
    widget.Disable();

    EndRace();
    widget.Enable();
    // After one race the popup opens before the widget is drawn, the flag becomes 1 and the
    // showing is logged with the day counted from one.
    EXPECT_THAT(Shown(), ElementsAre("OpenDailyBonusPopup", "EnableInteraction(true)",
                                     "ShowReadyToCollect"));
    EXPECT_EQ(Storage()->GetInt("user42/DailyBonusWasShown", -1), 1);
    EXPECT_THAT(metrics->Lines(), ElementsAre("day_bonus_show day=1"));
    widget.Disable();

    // From the second race on it no longer opens by itself, but still counts the showing.
    EndRace();
    widget.Enable();
    EXPECT_THAT(Shown(), ElementsAre("EnableInteraction(true)", "ShowReadyToCollect"));
    EXPECT_THAT(metrics->Lines(), ElementsAre("day_bonus_show day=1", "day_bonus_show day=1"));
}

TEST_F(DailyBonusWidgetTest, APlayerPartWayThroughARunIsNotNewAndAClaimStartsTheCountdown) {
    Storage()->SetInt("user42/DailybonusProgress", 3);
    Storage()->SetString(
        "user42/DailybonusLastClaimDate",
        Application::DateUtils::SerializeTime(server->now - TimeSpan::FromDays(1)));
    widget.Enable();
    // Stored progress alone makes this player a known one: no race has ended in this run, yet the
    // widget can be tapped and no popup opens by itself.
    EXPECT_THAT(Shown(), ElementsAre("EnableInteraction(true)", "ShowReadyToCollect"));
    EXPECT_THAT(metrics->Lines(), ElementsAre("day_bonus_show day=4"));

    // 300 coins claimed at 17:00 server time: the next server day is 7 h away.
    server->now = DateTime(2026, 3, 10, 17, 0, 0, DateTimeKind::Unspecified);
    // Nobody enables the widget again here. The event published by the claim is what makes the
    // presenter redraw it in countdown mode.
    EXPECT_TRUE(Claim());
    EXPECT_THAT(Shown(), ElementsAre("EnableInteraction(true)", "ShowCountdownMode"));
    device->Advance(TimeSpan::FromSeconds(60));
    host.RunFrames(1, 0.016f);
    // The end was fixed at 7 h from the device's now; one minute later 6 h 59 min remain.
    EXPECT_THAT(widget.countdown, ElementsAre("6h 59m"));

    // The next server day begins: the countdown ends and today's reward is ready.
    Shown();
    // Both clocks have to move. The device's, now one minute past the end, finishes the countdown;
    // the server's goes from 17:00 to 00:00 and so makes the next reward available.
    device->Advance(TimeSpan::FromHours(7));
    server->now = server->now + TimeSpan::FromHours(7);
    host.RunFrames(3, 0.016f);
    // The list has not grown: the end switches the mode directly, without a last text of zero.
    EXPECT_THAT(widget.countdown, ElementsAre("6h 59m"));
    EXPECT_THAT(Shown(), ElementsAre("EnableInteraction(true)", "ShowReadyToCollect"));
}

TEST_F(DailyBonusWidgetTest, TheBonusOverHidesTheContentAndTheFeatureOffDoesNothingAtAll) {
    // Seven claimed rewards mean that there is no summary, so the presenter disables the widget
    // and asks for neither of its two modes.
    Storage()->SetInt("user42/DailybonusProgress", 7);
    widget.Enable();
    EXPECT_THAT(Shown(), ElementsAre("EnableInteraction(false)"));
    widget.Disable();

    features->enabled.clear();
    // Index 0 would offer a reward again, so the silence that follows comes from the feature being
    // off and not from a finished bonus. It covers both triggers, the appearance and the collected
    // event.
    Storage()->SetInt("user42/DailybonusProgress", 0);
    widget.Enable();
    Bus()->Publish(Application::DailyBonusCollectedEvent::Topic,
                   Application::DailyBonusCollectedEvent{1});
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST(DailyBonusCountdownTextTest, HoursAndMinutesComponents) {
    // Seconds are cut off, not rounded: 7 h 5 min 59 s stays "7h 5m", and the last 30 seconds
    // already read "0h 0m".
    EXPECT_EQ(Presentation::DailyBonusWidgetPresenter::CountdownText(
                  TimeSpan::FromHours(7) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(59)),
              "7h 5m");
    EXPECT_EQ(Presentation::DailyBonusWidgetPresenter::CountdownText(TimeSpan::FromSeconds(30)),
              "0h 0m");
}

}  // namespace
}  // namespace Norvale::Features::DailyBonus
