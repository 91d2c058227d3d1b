/*
 * Exercises the reward presenter against a recording view and scripted ads, claim and coins. A
 * test makes the view appear with a finished race, clicks buttons, and decides itself when counts,
 * videos, claims and interstitials end. The expectations compare the recorded calls in order, so
 * they fix the sequence as well as the values. Take also empties the record, which is why some
 * tests call it just to discard earlier calls.
 */
#include "app/features/displayname/CachedMaskDisplayName.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "game/results/RoundRewardScreenPresenter.h"
#include "progression/ranking/Infrastructure/InMemorySeasonalRankingRepository.h"
#include "testing/InventoryTestSupport.h"
#include "testing/LivesTestSupport.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/ResultsTestSupport.h"
#include "testing/RoundRewardTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::RoundReward {
namespace {

using Core::Actions::GameResult;
using Norvale::Testing::Results::Ended;
using Norvale::Testing::Results::Racer;
using Ranking::Core::Domain::RankingPosition;
using Ranking::Core::Domain::RankingTier;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The collaborators are created by their member initialisers, so they exist before the constructor
// body wires them into the presenter. GoogleTest builds a new fixture for each test, so balances,
// rankings and records do not leak between tests.
class RoundRewardScreenPresenterTest : public ::testing::Test {
  protected:
    RoundRewardScreenPresenterTest() {
        // User 1 matches the racer that AppearAfterAWin creates. The names differ on purpose of
        // the check: the account says "Me" and the race says "Server", so "Me" in a transfer shows
        // that the signed-in user was used.
        account->Set(Application::UserDetails(Application::UserId(1), "Me",
                                              Functional::Maybe::Nothing, "sid=1"));
        coins->Balance = 500;
        presenter = RoundRewardScreenPresenter::Create(
            *view, interstitials, videos, account, claim,
            std::make_shared<Ranking::Core::Actions::GetSeasonalRanking>(ranking),
            std::make_shared<DisplayName::CachedMaskDisplayName>(account), bus, loader, coins);
        // The bus event is written into the view's own record, so a test can check its order
        // against the navigation call.
        returns = bus->Get(Application::ReturnToHomeEvent::Topic)
                      .Subscribe(
                          [this](const Reactive::Unit&) { view->Calls.push_back("ReturnToHome"); });
    }
    ~RoundRewardScreenPresenterTest() override { returns->Dispose(); }

    // A won race of 120 trophies and 30 coins, the balance already holding the coins.
    void AppearAfterAWin(std::int64_t trophies = 120, std::int64_t coinsReward = 30) {
        auto ended = Ended(GameResult::Won, {Racer(1, "Server", trophies)}, {});
        ended.TotalCoinsReward = coinsReward;
        view->Appear(ended);
    }
    // A test that does not call this leaves the ranking unset, and the presenter then uses its
    // placeholder at place 50.
    void Rank(std::vector<RankingPosition> positions) {
        ranking->Put(std::make_shared<Ranking::Core::Domain::SeasonalRanking>(
            Ranking::Core::Domain::Season(1, Ranking::Core::Domain::SeasonStatus::InProgress, {},
                                          {}),
            std::move(positions)));
    }

    std::shared_ptr<Norvale::Testing::Results::RecordingRoundRewardScreen> view =
        std::make_shared<Norvale::Testing::Results::RecordingRoundRewardScreen>();
    std::shared_ptr<Norvale::Testing::Results::ScriptedInterstitials> interstitials =
        std::make_shared<Norvale::Testing::Results::ScriptedInterstitials>();
    std::shared_ptr<Norvale::Testing::ScriptedRewardedAds> videos =
        std::make_shared<Norvale::Testing::ScriptedRewardedAds>();
    std::shared_ptr<Norvale::Testing::MemoryUserDetailsRepository> account =
        std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    std::shared_ptr<Norvale::Testing::Results::ScriptedClaimBoost> claim =
        std::make_shared<Norvale::Testing::Results::ScriptedClaimBoost>();
    std::shared_ptr<Ranking::Infrastructure::InMemorySeasonalRankingRepository> ranking =
        std::make_shared<Ranking::Infrastructure::InMemorySeasonalRankingRepository>();
    std::shared_ptr<Application::VantaApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<Lives::Testing::RecordingLoaderView> loader =
        std::make_shared<Lives::Testing::RecordingLoaderView>();
    std::shared_ptr<Inventory::Testing::FakeConsultCoins> coins =
        std::make_shared<Inventory::Testing::FakeConsultCoins>();
    // Declared after the view, so it is destroyed before it. The presenter keeps only a reference
    // to the view and removes its listeners in its destructor.
    std::shared_ptr<RoundRewardScreenPresenter> presenter;
    Reactive::DisposablePtr returns;
};

TEST_F(RoundRewardScreenPresenterTest, TheButtonsFollowTheTrophiesAndTheVideo) {
    struct Case {
        std::int64_t trophies;
        bool videoAvailable;
        const char* buttons;
    };
    // The values 1 and 0 mark the border between claim and no claim, and -5 falls on the same side
    // as 0. The case of 0 trophies with a video available shows that the trophies are checked
    // first.
    for (const Case& c :
         {Case{120, true, "ShowWithClaimByVideo"}, Case{120, false, "ShowWithoutClaimByVideo"},
          Case{1, true, "ShowWithClaimByVideo"}, Case{0, true, "ShowWithoutClaim"},
          Case{-5, true, "ShowWithoutClaim"}, Case{0, false, "ShowWithoutClaim"}}) {
        videos->Available = c.videoAvailable;
        AppearAfterAWin(c.trophies);
        // The counter shows 470 because the reward of 30 is taken off the balance of 500.
        EXPECT_THAT(view->Take(),
                    ElementsAre("SetHudCoins(470)", c.buttons,
                                "AnimateTrophiesCard(0," + std::to_string(c.trophies) + ")",
                                "AnimateCoinsCard(0,30)"))
            << c.trophies << (c.videoAvailable ? " with video" : " without video");
        // One presenter serves all the cases, so each appearance is ended before the next begins.
        view->Disappear();
    }
}

TEST_F(RoundRewardScreenPresenterTest, ThePlainClaimTransfersTheTrophiesAndCountsTheCoinsIn) {
    AppearAfterAWin();
    view->EndCounts();
    view->Take();
    // Raised after the screen appeared, so the expected count from 500 to 530 also proves that the
    // balance is read again at the claim.
    coins->Balance = 530;
    view->ClickSkip();
    // No ranking was put in, hence place 50 with 0 trophies for the previous position; 120 is the
    // amount transferred.
    EXPECT_THAT(view->Take(), ElementsAre("TransferTrophiesToRanking(50,Me,0,120)",
                                          "AnimateCoinsCard(30,0)", "AnimateHudCoins(500,530)"));
    view->EndCounts();
    view->ClickContinue();
    EXPECT_THAT(interstitials->Asked, ElementsAre("game_finish_interstitial"));
    // Nothing happens while the interstitial is open; the return starts only when it closes.
    EXPECT_THAT(view->Take(), IsEmpty());
    interstitials->Close();
    EXPECT_THAT(view->Take(), ElementsAre("ReturnToHome", "NavigateBackToDashboard"));
}

TEST_F(RoundRewardScreenPresenterTest, AWatchedVideoDoublesTheRewardThenClaimsIt) {
    // Another racer is listed ahead of the player, so a lookup that took the first entry would
    // give place 3 instead of 7.
    Rank({RankingPosition(
              3, Application::User(Application::UserId(9), Functional::Maybe::Nothing, "Zed"), 900,
              RankingTier::Gold),
          RankingPosition(7, account->GetUser().Value(), 340, RankingTier::Silver)});
    AppearAfterAWin();
    view->Take();
    view->ClickDouble();
    EXPECT_THAT(videos->Asked, ElementsAre("game_finish_rewarded"));
    EXPECT_THAT(loader->Calls, ElementsAre("Begin"));
    videos->Finish(true);
    // The claim is sent with the plain 30 coins, not with a doubled amount.
    EXPECT_THAT(claim->Claims, ElementsAre("77,30"));
    // A watched video alone changes nothing on screen; the buttons are hidden only after the claim
    // has been answered.
    EXPECT_THAT(view->Take(), IsEmpty());
    coins->Balance = 560;
    claim->Answer(true);
    EXPECT_THAT(loader->Calls, ElementsAre("Begin", "End"));
    EXPECT_THAT(view->Take(), ElementsAre("HideButtons", "AnimateTrophiesCard(120,240)",
                                          "AnimateCoinsCard(30,60)"));
    // Ending both card counts starts the second stage, in which the trophies and coins are
    // claimed.
    view->EndCounts();
    EXPECT_THAT(view->Take(),
                ElementsAre("AnimateHudCoins(530,560)", "TransferTrophiesToRanking(7,Me,340,240)",
                            "AnimateCoinsCard(60,0)"));
    view->ClickContinue();
    // A doubled reward goes home at once, without asking for an interstitial.
    EXPECT_THAT(interstitials->Asked, IsEmpty());
    EXPECT_THAT(view->Take(), ElementsAre("ReturnToHome", "NavigateBackToDashboard"));
}

// The spinner's taps and a tap after the doubling must not pay the doubled coins twice.
TEST_F(RoundRewardScreenPresenterTest, TheVideoRunsOnceAtATimeAndNotAfterTheDoubling) {
    AppearAfterAWin();
    view->ClickDouble();
    // Ignored because the first video is still running.
    view->ClickDouble();
    EXPECT_EQ(videos->Asked.size(), 1u);
    videos->Finish(true);
    // The video is over but its claim is unanswered, so the same flag still blocks the tap.
    view->ClickDouble();
    claim->Answer(true);
    // From here usedBoost_ does the blocking, since the running flag is cleared when the stream
    // ends.
    view->ClickDouble();
    EXPECT_EQ(videos->Asked.size(), 1u);
    EXPECT_THAT(claim->Claims, ElementsAre("77,30"));
}

// A video closed early, or a doubling the server refused, leaves the screen as it was: the
// player may still claim without it, and continue shows the interstitial.
TEST_F(RoundRewardScreenPresenterTest, AClosedVideoOrAFailedClaimChangesNothing) {
    // The first pass closes the video early, the second watches it but has the claim refused. Both
    // must end the spinner and leave the record empty.
    for (const bool watched : {false, true}) {
        AppearAfterAWin();
        view->EndCounts();
        view->Take();
        view->ClickDouble();
        videos->Finish(watched);
        if (watched) claim->Answer(false);
        EXPECT_THAT(view->Take(), IsEmpty());
        EXPECT_EQ(loader->Calls.back(), "End");
        view->ClickContinue();
        EXPECT_EQ(interstitials->Asked.size(), 1u);
        interstitials->Close();
        EXPECT_THAT(view->Take(), ElementsAre("ReturnToHome", "NavigateBackToDashboard"));
        // Emptied so that the second pass can again expect a single request.
        interstitials->Asked.clear();
        view->Disappear();
    }
    // Only the pass with the watched video reached the claim, so there is one over both passes.
    EXPECT_EQ(claim->Claims.size(), 1u);
}

TEST_F(RoundRewardScreenPresenterTest, LeavingStopsTheCountsAndThePendingVideo) {
    AppearAfterAWin();
    view->ClickDouble();
    // The two running counts are the trophies and coins cards that were started when the screen
    // appeared.
    EXPECT_EQ(view->RunningCounts(), 2);
    view->Disappear();
    EXPECT_EQ(view->RunningCounts(), 0);
    // Leaving ends the spinner too, although the video has not finished.
    EXPECT_THAT(loader->Calls, ElementsAre("Begin", "End"));
    view->Take();
    // The video finishes after the subscription was dropped, so its result must not reach the
    // claim.
    videos->Finish(true);
    EXPECT_THAT(claim->Claims, IsEmpty());
    EXPECT_THAT(view->Take(), IsEmpty());
}

// A race left before its first question earns no coins: nothing is taken back on screen and
// doubling asks the server for none.
TEST_F(RoundRewardScreenPresenterTest, ANegativeCoinRewardCountsAsNone) {
    AppearAfterAWin(40, -10);
    // The reward of -10 is raised to 0, so the counter stays at 500 instead of showing 510. The 40
    // trophies still allow the video to be offered.
    EXPECT_THAT(view->Take(), ElementsAre("SetHudCoins(500)", "ShowWithClaimByVideo",
                                          "AnimateTrophiesCard(0,40)", "AnimateCoinsCard(0,0)"));
    view->ClickDouble();
    videos->Finish(true);
    EXPECT_THAT(claim->Claims, ElementsAre("77,0"));
}

// A malformed last status, or no signed-in player, leaves only continue: no trophies to move.
TEST_F(RoundRewardScreenPresenterTest, WithoutThePlayerOnlyContinueIsOffered) {
    // Racer 5 is not the signed-in user 1, so the player is not found in the last status.
    auto ended = Ended(GameResult::Won, {Racer(5, "Bo", 80)}, {});
    ended.TotalCoinsReward = 30;
    view->Appear(ended);
    // The missing player costs only the trophies: the 30 coins are still taken off the counter and
    // counted up on the card.
    EXPECT_THAT(view->Take(), ElementsAre("SetHudCoins(470)", "ShowWithoutClaim",
                                          "AnimateTrophiesCard(0,0)", "AnimateCoinsCard(0,30)"));
    // Covers the other way to the same result: now there is no user to look for at all.
    account->Clear();
    view->Disappear();
    view->Appear(ended);
    EXPECT_EQ(view->Take().at(1), "ShowWithoutClaim");
    view->ClickContinue();
    EXPECT_THAT(interstitials->Asked, ElementsAre("game_finish_interstitial"));
}

// The same presenter serves the next race, set up afresh: the last race's doubling is gone.
TEST_F(RoundRewardScreenPresenterTest, EachAppearanceSetsUpTheRaceAnew) {
    AppearAfterAWin();
    view->ClickDouble();
    videos->Finish(true);
    claim->Answer(true);
    // Leaves while the doubled counts are still running, so the next appearance also starts with
    // that work dropped.
    view->Disappear();
    AppearAfterAWin(60, 20);
    view->Take();
    view->ClickContinue();
    // The interstitial is asked for only if the doubling was forgotten; a usedBoost_ left from the
    // first race would have gone straight home.
    EXPECT_THAT(interstitials->Asked, ElementsAre("game_finish_interstitial"));
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::RoundReward
