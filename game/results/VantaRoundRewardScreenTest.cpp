/*
 * Runs the reward screen in a simulated scene and checks what the player sees as time passes: card
 * amounts, the coin counter, the buttons and the placeholder ranking row. The tests on the fixture
 * go through Show, which hands a won race to the screen and pushes it, then let time run with Run
 * or RunFrames and read the widgets through GetParts. The provider returns one cached screen, so
 * text, trigger counts and animator state carry over from one showing to the next within a test.
 * Several expected numbers follow from adding up the time run since the showing or the click.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "game/results/RoundRewardScreenProvider.h"
#include "game/results/VantaRoundRewardScreen.h"
#include "platform_if/animation/Animator.h"
#include "testing/RoundRewardTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::RoundReward {
namespace {

using Application::DependencyManager;
using Ranking::Core::Domain::RankingPosition;
using Ranking::Core::Domain::RankingTier;
using ::testing::ElementsAre;

TEST(RoundRewardTransferTest, BiggerRewardsMoveIntoTheRankingMoreSlowly) {
    // Each step is probed on both sides of its edge: 139 still takes 0.625 s and 140 already 1.25
    // s, 499 still 1.25 s and 500 already 2.5 s. A loss of trophies counts as the smallest step.
    struct Case {
        std::int64_t trophies;
        float seconds;
    };
    // The last case does not fit in 32 bits: cut down to them, 1 << 40 would become 0 and give
    // 0.625 s instead of 2.5 s.
    for (const Case& c : {Case{-1, 0.625f}, Case{0, 0.625f}, Case{139, 0.625f}, Case{140, 1.25f},
                          Case{499, 1.25f}, Case{500, 2.5f}, Case{std::int64_t{1} << 40, 2.5f}}) {
        // Exact comparison of floats works here because 0.625, 1.25 and 2.5 are all exact in
        // binary.
        EXPECT_EQ(VantaRoundRewardScreen::TransferSeconds(c.trophies), c.seconds) << c.trophies;
    }
}

// Reads the widgets rather than the presenter, so a test fails when the right value is computed
// but does not reach the screen.
class VantaRoundRewardScreenTest : public Norvale::Testing::Results::RoundRewardScene {
  protected:
    // Setup comes before the push because the screen reads the race's end when it appears. The
    // single frame that follows takes 0.01 s, which the tests' time sums include.
    std::shared_ptr<VantaRoundRewardScreen> Show(std::int64_t trophies, std::int64_t coinsReward) {
        auto screen = RoundRewardScreenProvider::View();
        screen->Setup(Won(trophies, coinsReward));
        navigator->PushView(screen);
        host.RunFrames(1, 0.01f);
        return screen;
    }
    // Looks at the whole parent chain, so a button under a switched-off container counts as hidden
    // even if its own flag is on.
    static bool Shown(const std::shared_ptr<UI::Button>& button) {
        return button->GameObject()->ActiveInHierarchy();
    }
    // The text carries an "x" in front of the number, as in "x60"; a test that needs the number
    // drops the first character.
    static std::string Amount(const std::shared_ptr<ScoreView>& card) {
        return card->GetParts().amountText->Text();
    }
    static bool Particles(const std::shared_ptr<ScoreView>& card) {
        return card->GetParts().particles->ActiveSelf();
    }
    // The placeholder row's points have no prefix, unlike the cards' amounts.
    static std::string RowTrophies(const VantaRoundRewardScreen& screen) {
        return screen.GetParts().fakeRankingItem->GetParts().Points->Text();
    }
};

// No ranking or claim is involved: this covers the stretch between the appearance and the first
// click.
TEST_F(VantaRoundRewardScreenTest, CardsCountUpFromNothingAndTheCounterShowsTheOldBalance) {
    const auto screen = Show(120, 30);
    const auto& parts = screen->GetParts();
    EXPECT_EQ(parts.coinsWidget->Text(), "470");
    EXPECT_TRUE(Shown(parts.consumeVideoButton));
    EXPECT_TRUE(Shown(parts.skipVideoButton));
    EXPECT_FALSE(Shown(parts.normalClaimButton));
    EXPECT_FALSE(Shown(parts.continueButton));
    // With the 0.01 s frame from Show this makes 1 s, half of CardSeconds, so 120 and 30 stand at
    // 60 and 15.
    Run(0.99f);
    EXPECT_EQ(Amount(parts.trophies), "x60");
    EXPECT_EQ(Amount(parts.coins), "x15");
    EXPECT_FALSE(Particles(parts.trophies));
    // The total is now 2.1 s, just past the 2 s the count takes, so both cards must rest on their
    // full amounts.
    Run(1.1f);
    EXPECT_EQ(Amount(parts.trophies), "x120");
    EXPECT_EQ(Amount(parts.coins), "x30");
}

// The skip button and the claim button offered without a video claim alike.
TEST_F(VantaRoundRewardScreenTest, ClaimingMovesTheTrophiesIntoThePlayersOldRowThenOffersContinue) {
    // Both rounds use the same cached screen, which is why the round has to end back at the
    // navigator's first view before the next one starts.
    for (const bool video : {true, false}) {
        videos->Available = video;
        gateway->AnswerAtOnce(Ranking::Testing::RankingOf(30, 12));
        // Fills the ranking cache before the race is shown; the claim below is expected to take
        // the player's place from it.
        DependencyManager::Resolve<Ranking::Core::Actions::RefreshSeasonalRanking>()
            ->Execute()
            .Subscribe([](const auto&) {});
        const auto screen = Show(120, 30);
        const auto& parts = screen->GetParts();
        Run(2.1f);
        // Set after the cards have counted up and before the click, so the counter has an end
        // value of 500 to run to.
        coins->Balance = 500;
        EXPECT_TRUE((video ? parts.skipVideoButton : parts.normalClaimButton)->Click());
        // Taken after the click, to show further down that the following frame sends no ranking
        // request of its own.
        const int requests = gateway->Requests();
        host.RunFrames(1, 0.01f);
        EXPECT_FALSE(Shown(parts.skipVideoButton));
        EXPECT_FALSE(Shown(parts.normalClaimButton));
        // The count belongs to the animator and is not reset between rounds: one claim after the
        // first round, two after the second.
        EXPECT_EQ(parts.animator->TriggerSetCount(VantaRoundRewardScreen::ClaimTrigger),
                  video ? 1 : 2);
        // Place 12 of the cached table, 10000 - 120 trophies, under the player's local name.
        EXPECT_EQ(parts.fakeRankingItem->GetParts().PositionNumber->Text(), "12");
        EXPECT_EQ(parts.fakeRankingItem->GetParts().UserName->Text(), "Me (local)");
        EXPECT_TRUE(Particles(parts.trophies));
        EXPECT_EQ(gateway->Requests(), requests);
        Run(0.3f);
        // The transfer of 120 trophies takes 0.625 s and about 0.31 s have passed, so the card
        // must be strictly between its two ends.
        const std::int64_t shown = std::stoll(Amount(parts.trophies).substr(1));
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, 120);
        // What leaves the card arrives in the row in the same frame: the two always add up to 9880
        // + 120 = 10000, for instance 60 on the card and 9940 in the row.
        EXPECT_EQ(std::stoll(RowTrophies(*screen)), 9880 + 120 - shown);
        Run(0.4f);
        EXPECT_EQ(Amount(parts.trophies), "x0");
        EXPECT_EQ(RowTrophies(*screen), "10000");
        // The coins run on their own 2 s count beside the shorter trophy transfer. After 0.71 s
        // the counter has gone from 470 to 470 + 30 * 0.71 / 2 = 480.65, shown as 481.
        EXPECT_EQ(parts.coinsWidget->Text(), "481");
        host.RunFrames(1, 0.01f);
        EXPECT_TRUE(Shown(parts.continueButton));
        // Brings the time since the click to about 2.2 s, past the end of the coin count.
        Run(1.5f);
        EXPECT_EQ(Amount(parts.coins), "x0");
        EXPECT_EQ(parts.coinsWidget->Text(), "500");

        EXPECT_TRUE(parts.continueButton->Click());
        // Leaving goes through an interstitial, and the return to the first view is checked once
        // that has closed.
        interstitials->Close();
        EXPECT_EQ(navigator->CurrentView(), navigator->Views().front());
    }
}

// With nothing to move the transfer must still signal its end, since whoever waits for it would
// otherwise never go on.
TEST_F(VantaRoundRewardScreenTest, ANullTransferStillTakesItsTimeAndLeavesTheRowAsItWas) {
    const auto screen = Show(0, 10);
    EXPECT_TRUE(Shown(screen->GetParts().continueButton));
    bool ended = false;
    const auto transfer = screen->TransferTrophiesToRanking(
        RankingPosition(50, Application::User(), 0, RankingTier::Stone), 0);
    const auto subscription = transfer.Subscribe([&](const Reactive::Unit&) { ended = true; });
    // A transfer of 0 takes 0.625 s: 0.6 s is just short of it and the next 0.05 s just past it.
    Run(0.6f);
    EXPECT_FALSE(ended);
    EXPECT_EQ(RowTrophies(*screen), "0");
    Run(0.05f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(RowTrophies(*screen), "0");
    EXPECT_EQ(screen->GetParts().animator->TriggerSetCount(VantaRoundRewardScreen::DoneTrigger), 1);
}

// Each appearance starts the buttons afresh: nothing left over from the last races shows, not
// even the same offer twice in a row.
TEST_F(VantaRoundRewardScreenTest, TheNextRaceOffersItsOwnButtons) {
    // Two races without trophies come first, so the continue offer is repeated once before a race
    // with a different offer follows.
    std::shared_ptr<VantaRoundRewardScreen> screen;
    for (int race = 0; race < 2; ++race) {
        screen = Show(0, 10);
        Run(0.2f);
        EXPECT_TRUE(Shown(screen->GetParts().continueButton));
        navigator->PopView();
        host.RunFrames(1, 0.01f);
    }
    screen = Show(120, 30);
    Run(0.5f);
    const auto& parts = screen->GetParts();
    EXPECT_TRUE(Shown(parts.consumeVideoButton));
    EXPECT_TRUE(Shown(parts.skipVideoButton));
    EXPECT_FALSE(Shown(parts.continueButton));
}

TEST_F(VantaRoundRewardScreenTest, LeavingMidCountStopsTheCountsWhereTheyAre) {
    // The pop comes about 0.51 s into the 2 s count, when the trophies card is near a quarter of
    // 120.
    const auto screen = Show(120, 30);
    Run(0.5f);
    navigator->PopView();
    const auto trophies = Amount(screen->GetParts().trophies);
    // Long enough for a count that was still running to reach x120, so an unchanged text proves
    // that it stopped.
    Run(2);
    EXPECT_EQ(Amount(screen->GetParts().trophies), trophies);
    EXPECT_NE(trophies, "x120");
    // The same screen serves the next race, counting from nothing again.
    EXPECT_EQ(RoundRewardScreenProvider::View(), screen);
    // Pushed without a new Setup: the race's end handed over for the first showing has to serve
    // again.
    navigator->PushView(screen);
    Run(2.1f);
    EXPECT_EQ(Amount(screen->GetParts().trophies), "x120");
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::RoundReward
