/*
 * Runs the presenter against a recording screen, a real bus and a frame loop whose time moves only
 * when a test advances it. A test shows the screen so that the presenter listens, publishes a race
 * end, then steps the clock and compares what reached the screen with what reached the rating
 * rules. The two paths are checked apart because the rating report is immediate and the round
 * result is delayed.
 */
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/race/Presentation/GameplayScreenPresenter.h"
#include "host/loop/ScopedFrameLoop.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/RecordingRateConditions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace Norvale::Features::Gameplay::Presentation {
namespace {

using Core::Domain::Player;
using Core::Domain::Events::GameEndedEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the round number of each result in arrival order, so one comparison checks count, order
// and identity. It ignores the navigator, which lets the fixture pass null for it.
class RecordingScreen final : public GameplayScreen {
  public:
    void ShowRoom() override { ++rooms; }
    void ShowGameEnded(const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>&,
                       const GameEndedEvent& gameEnded) override {
        results.push_back(gameEnded.RoundNumber);
    }
    void Show() { RaiseEnabled(); }
    void Hide() { RaiseDisabled(); }

    int rooms = 0;
    std::vector<std::int32_t> results;
};

class GameplayScreenPresenterTest : public testing::Test {
  protected:
    // Create attaches to the screen's events, so the presenter is built before a test's first
    // Show. The stored user has id 42, the same id that EndRace puts in the event.
    GameplayScreenPresenterTest() {
        account->Set(Application::UserDetails(Application::UserId(42), "Racer",
                                              Functional::Maybe::Nothing, "sid=1"));
        presenter = GameplayScreenPresenter::Create(
            *screen, bus, std::make_shared<Application::RxDelayedExecutor>(), nullptr,
            rateConditions, account);
    }

    // A race of `rounds` rounds that the player ended with `trophies`, listed among the
    // eliminated (`playerListed`) or not at all.
    void EndRace(std::int32_t rounds, std::int64_t trophies, bool playerListed = true) {
        Core::Domain::Events::GameStatusEvent status;
        // The rival's 3 trophies are there to be passed over: EndRace(3, 1234) must report 1234,
        // the entry whose id is 42.
        status.RemainingPlayers.push_back(Player{
            Application::User(Application::UserId(7), Functional::Maybe::Nothing, "Rival"), 3});
        if (playerListed) {
            status.EliminatedPlayers.push_back(Player{
                Application::User(Application::UserId(42), Functional::Maybe::Nothing, "Racer"),
                trophies});
        }
        bus->Publish(GameEndedEvent::Topic, GameEndedEvent(Core::Actions::GameResult::Lost, status,
                                                           Application::UserId(42), rounds));
    }
    void Advance(std::chrono::milliseconds time) { host->AdvanceTime(time); }

    // Members are built in this order and destroyed in reverse, so the loop exists before the
    // presenter and outlives it.
    Host::ScopedFrameLoop host;
    std::shared_ptr<Application::ApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    // Declared before the presenter, which keeps a plain reference to the screen.
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    std::shared_ptr<Testing::RecordingRateConditions> rateConditions =
        std::make_shared<Testing::RecordingRateConditions>();
    std::shared_ptr<Testing::MemoryUserDetailsRepository> account =
        std::make_shared<Testing::MemoryUserDetailsRepository>();
    std::shared_ptr<GameplayScreenPresenter> presenter;
};

TEST_F(GameplayScreenPresenterTest, EveryShowingPushesTheRoomOnce) {
    EXPECT_EQ(screen->rooms, 0);
    screen->Show();
    EXPECT_EQ(screen->rooms, 1);
    screen->Hide();
    screen->Show();
    EXPECT_EQ(screen->rooms, 2);
}

TEST_F(GameplayScreenPresenterTest,
       TrophiesGoToTheRatingRulesAtOnceAndTheResultFollowsAfter8500Ms) {
    screen->Show();
    EndRace(3, 1234);
    EXPECT_THAT(rateConditions->points, ElementsAre(1234));
    EXPECT_THAT(screen->results, IsEmpty());
    // 8499 ms is the last moment without a result; the next millisecond makes 8500.
    Advance(std::chrono::milliseconds(8499));
    EXPECT_THAT(screen->results, IsEmpty());
    Advance(std::chrono::milliseconds(1));
    EXPECT_THAT(screen->results, ElementsAre(3));
    // Twenty more seconds show that the delay fires once and does not repeat.
    Advance(std::chrono::seconds(20));
    EXPECT_THAT(screen->results, ElementsAre(3));
}

TEST_F(GameplayScreenPresenterTest, TrophiesBeyond32BitsReachTheRatingRulesAsTheirLowBits) {
    screen->Show();
    // The low 32 bits of 0x100000005 are 5, and those of 0xFFFFFFFF are all ones, which read as a
    // signed 32-bit number give -1.
    EndRace(1, 0x1'0000'0005LL);
    EndRace(1, 0xFFFF'FFFFLL);
    EXPECT_THAT(rateConditions->points, ElementsAre(5, -1));
}

TEST_F(GameplayScreenPresenterTest, HidingBeforeTheDelayNeverCancelsTheResult) {
    screen->Show();
    EndRace(2, 10);
    Advance(std::chrono::seconds(3));
    screen->Hide();
    // 3000 ms before hiding and 5500 ms after it add up to the 8500 ms counted from the race end.
    Advance(std::chrono::milliseconds(5500));
    EXPECT_THAT(screen->results, ElementsAre(2));

    // Hidden, the screen no longer listens.
    EndRace(4, 10);
    Advance(std::chrono::seconds(10));
    EXPECT_THAT(screen->results, ElementsAre(2));
    EXPECT_THAT(rateConditions->points, ElementsAre(10));
}

TEST_F(GameplayScreenPresenterTest, TwoEndsScheduleTwoResultsEachAfterItsOwnDelay) {
    screen->Show();
    EndRace(1, 10);
    Advance(std::chrono::seconds(2));
    // This second end comes at 2000 ms, so its result is due at 10500 ms. The next step reaches
    // 8500 ms and releases the first result alone.
    EndRace(2, 20);
    EXPECT_THAT(rateConditions->points, ElementsAre(10, 20));
    Advance(std::chrono::milliseconds(6500));
    EXPECT_THAT(screen->results, ElementsAre(1));
    Advance(std::chrono::seconds(2));
    EXPECT_THAT(screen->results, ElementsAre(1, 2));
}

TEST_F(GameplayScreenPresenterTest, WithoutAStoredUserOrAListedPlayerOnlyTheResultFollows) {
    screen->Show();
    // The first end has a stored user who is not in the lists; the second lists the player but
    // finds no stored user. Either gap stops the report to the rating rules.
    EndRace(1, 10, false);
    account->Clear();
    EndRace(2, 10);
    Advance(std::chrono::milliseconds(8500));
    EXPECT_THAT(rateConditions->points, IsEmpty());
    EXPECT_THAT(screen->results, ElementsAre(1, 2));
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Presentation
