/*
 * Checks the standings a finished race produces: which row template each racer gets, in what
 * order, how far the content scrolls and when the cars animate. Each test builds an event from
 * racers, shows it through the provider and the navigator, and reads the rows back from the
 * screen. The signed-in player has id 42 and the name "Me" on this device. Time moves only when a
 * test runs frames, so states before, during and after the scroll can be told apart.
 */
#include "game/results/RoundResultProvider.h"
#include "game/results/RoundResultTemplates.h"
#include "platform_if/ui/RawImage.h"
#include "platform_if/ui/ScrollRect.h"
#include "testing/ResultsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::RoundResult {
namespace {

using Core::Actions::GameResult;
using Norvale::Testing::Results::Ended;
using Norvale::Testing::Results::Racer;
using ::testing::ElementsAre;

// Gives "object name:title" for each row, so one comparison covers both the template used and the
// racer shown. A row without a title, such as the empty track, ends at the colon.
std::vector<std::string> Names(const std::vector<std::shared_ptr<RoundResultItem>>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.push_back(row->GameObject()->Name() + ":" +
                        (row->GetParts().title ? row->GetParts().title->Text() : ""));
    }
    return names;
}

class RoundResultScreenTest : public Norvale::Testing::Results::ResultsFixture {
  protected:
    // The event is set before the push, which builds the rows; they can be read as soon as this
    // returns, without running a frame.
    std::shared_ptr<VantaRoundResultScreen> Show(const Core::Domain::Events::GameEndedEvent& e) {
        auto screen = RoundResultProvider::View();
        screen->SetGameEnded(e);
        navigator->PushView(screen);
        return screen;
    }
    // Half the screen's height less half a row: what the target leaves above the player's row.
    static float HalfScreenLessHalfRow(const VantaRoundResultScreen& screen) {
        return screen.GameObject()->GetRectTransform()->GetRect().height * 0.5f - 90.0f;
    }
    float ContentY(const VantaRoundResultScreen&) {
        return host.World()
            .FindObjectOfType<UI::ScrollRect>()
            ->Content()
            ->Transform()
            .LocalPosition()
            .y;
    }
};

// The server's name of the player is replaced by the name chosen on this device.
TEST_F(RoundResultScreenTest, AWonRaceListsThePlayerFirstThenTheOthersThenTheEmptyTrack) {
    const auto screen = Show(Ended(GameResult::Won, {Racer(5, "Bo", 20), Racer(42, "Server", 30)},
                                   {Racer(6, "Cy", 10), Racer(7, "Di", 0)}));
    EXPECT_THAT(Names(screen->OnTrackRows()),
                ElementsAre("RoundResultOnTrackWinnerItem:Me", "RoundResultOnTrackItem:Bo"));
    EXPECT_THAT(Names(screen->OffTrackRows()),
                ElementsAre("RoundResultOffTrackItem:Cy", "RoundResultOffTrackItem:Di",
                            "RoundResultEmptyTrackItem:"));
    EXPECT_EQ(host.World().FindObjectOfType<UI::RichText>()->Text(), "You won!");
    // The player is in the first row with nothing above it, so centring the row would need a
    // negative offset and the target stays at 0.
    EXPECT_EQ(screen->ScrollTarget(), 0.0f);
    // Nobody has a social id: every row shows the shipped default picture of its player.
    const auto picture = [](const std::shared_ptr<RoundResultItem>& row) {
        return row->GetParts().avatar->GameObject()->GetComponent<UI::RawImage>()->Texture();
    };
    // Index 1 skips the player's own row, so this is Bo with id 5; in the other list it is Di with
    // id 7.
    EXPECT_EQ(picture(screen->OnTrackRows()[1]), Norvale::Testing::ShippedAvatarName(5));
    EXPECT_EQ(picture(screen->OffTrackRows()[1]), Norvale::Testing::ShippedAvatarName(7));
}

TEST_F(RoundResultScreenTest, ALostRaceWithNobodyLeftHidesTheWinnersSection) {
    const auto screen =
        Show(Ended(GameResult::Lost, {}, {Racer(6, "Cy", 10), Racer(42, "Server", 30)}));
    EXPECT_TRUE(screen->OnTrackRows().empty());
    EXPECT_THAT(Names(screen->OffTrackRows()),
                ElementsAre("RoundResultOffTrackPlayerItem:Me", "RoundResultOffTrackItem:Cy",
                            "RoundResultEmptyTrackItem:"));
    const auto& content = *host.World().FindObjectOfType<UI::ScrollRect>()->Content();
    // The children are checked by position, so reordering them in the template changes what these
    // lines test.
    const auto& top = content.Transform().GetChild(0);
    EXPECT_TRUE(top.GetChild(0).GameObject().ActiveSelf());
    EXPECT_FALSE(top.GetChild(1).GameObject().ActiveSelf());
    EXPECT_FALSE(top.GetChild(2).GameObject().ActiveSelf());
}

// The racer skipped is the player's exact entry: another entry of the same user stays.
TEST_F(RoundResultScreenTest, OnlyThePlayersOwnEntryIsSkippedFromTheLists) {
    // Both entries have id 42 and differ in their trophies, 30 and 12. Skipping by user id alone
    // would drop the second one too.
    const auto screen = Show(Ended(GameResult::Won, {Racer(42, "Server", 30)},
                                   {Racer(42, "Server", 12), Racer(6, "Cy", 10)}));
    EXPECT_THAT(Names(screen->OffTrackRows()),
                ElementsAre("RoundResultOffTrackItem:Me", "RoundResultOffTrackItem:Cy",
                            "RoundResultEmptyTrackItem:"));
}

TEST_F(RoundResultScreenTest, ScrollsTheContentToThePlayerOnTheFrameAfterAppearing) {
    std::vector<Core::Domain::Player> ahead;
    // Ids from 100 up keep these racers apart from the player's 42.
    for (int i = 0; i < 12; ++i) ahead.push_back(Racer(100 + i, "R", 50));
    const auto screen = Show(Ended(GameResult::Lost, ahead, {Racer(42, "Server", 3)}));
    // Twelve rows above the player's, each 180 high.
    EXPECT_FLOAT_EQ(screen->ScrollTarget(), 180.0f * 12 - HalfScreenLessHalfRow(*screen));
    EXPECT_GT(screen->ScrollTarget(), 0.0f);
    // The push itself does not move the content; the scroll starts with the next frame.
    EXPECT_EQ(ContentY(*screen), 0.0f);
    host.RunFrames(1, 0.01f);
    // The scroll takes 2 s at an even pace, so a frame of 0.01 s covers 0.01 / 2 = 0.005 of the
    // way.
    EXPECT_NEAR(ContentY(*screen), screen->ScrollTarget() * 0.005f, 0.01f);
    Run(0.99f);
    // One second has passed in total, which is half the way; the tolerance allows for the frame
    // steps.
    EXPECT_NEAR(ContentY(*screen), screen->ScrollTarget() / 2, 15.0f);
    // This brings the total to 2.1 s, past the end, where the position must equal the target and
    // not overshoot it.
    Run(1.1f);
    EXPECT_FLOAT_EQ(ContentY(*screen), screen->ScrollTarget());
}

// A malformed last status or a lost sign-in never takes the screen down: the standings show
// without a player row, scrolled by all of them.
TEST_F(RoundResultScreenTest, WithoutThePlayerTheListsHaveNoPlayerRow) {
    // The first pass has a signed-in player who is in neither list, the second has nobody signed
    // in; both must give the same standings.
    for (const bool signedIn : {true, false}) {
        if (!signedIn) SignOut();
        std::vector<Core::Domain::Player> ahead;
        for (int i = 0; i < 8; ++i) ahead.push_back(Racer(100 + i, "R", 50));
        const auto screen = Show(Ended(GameResult::Won, ahead, {Racer(9, "Cy", 1)}));
        EXPECT_FALSE(screen->PlayerFound().HasValue());
        EXPECT_EQ(screen->OnTrackRows().size(), 8u);
        EXPECT_THAT(Names(screen->OffTrackRows()),
                    ElementsAre("RoundResultOffTrackItem:Cy", "RoundResultEmptyTrackItem:"));
        // All ten rows count: eight on the track, Cy, and the empty track row.
        EXPECT_FLOAT_EQ(screen->ScrollTarget(), 180.0f * 10 - HalfScreenLessHalfRow(*screen));
        navigator->PopView();
        // The popped screen is destroyed by the time this frame has run, so the second pass starts
        // without it.
        host.RunFrames(1, 0.01f);
    }
}

// The count adds up over the life of the car, so a repeated animation shows as 2. The row must
// have a car, which the empty track row does not.
int Triggered(const std::shared_ptr<RoundResultItem>& row, const std::string& trigger) {
    return row->GetParts().car->CarInstance()->animator->TriggerSetCount(trigger);
}

// Each row shows its racer's car, running; once the scroll is over the winners celebrate and the
// racers off the track crash.
TEST_F(RoundResultScreenTest, AfterTheScrollTheWinnersCelebrateAndTheOthersCrash) {
    const auto screen = Show(Ended(GameResult::Won, {Racer(42, "Server", 30), Racer(5, "Bo", 20)},
                                   {Racer(6, "Cy", 10)}));
    const auto player = screen->OnTrackRows().at(0);
    const auto other = screen->OnTrackRows().at(1);
    const auto out = screen->OffTrackRows().at(0);
    EXPECT_EQ(player->GetParts().car->CarInstance()->User().Value().UserId().Id(), 42);
    EXPECT_EQ(Triggered(other, "run"), 1);
    // The player's car celebrates and the eliminated one crashes as soon as the screen appears,
    // and both do so again after the scroll. The other winner has only run so far.
    EXPECT_EQ(Triggered(player, "celebrate"), 1);
    EXPECT_EQ(Triggered(out, "crash"), 1);
    EXPECT_EQ(screen->OffTrackRows().back()->GetParts().car, nullptr);
    // Just short of the 2 s scroll. The time has to pass even though the player is in the first
    // row and the content has nowhere to go.
    Run(1.9f);
    EXPECT_EQ(Triggered(other, "celebrate"), 0);
    // At 2.1 s the scroll is over: the other winner celebrates for the first time, and the counts
    // of the player and the eliminated racer rise to 2.
    Run(0.2f);
    EXPECT_EQ(Triggered(player, "celebrate"), 2);
    EXPECT_EQ(Triggered(other, "celebrate"), 1);
    EXPECT_EQ(Triggered(out, "crash"), 2);
}

TEST_F(RoundResultScreenTest, RowsGoWhenItDisappearsAndTheScreenWhenItIsUnloaded) {
    const auto first = Show(Ended(GameResult::Won, {Racer(42, "Server", 30)}, {}));
    // A copy of the list, so the row can still be examined after the screen has let go of it.
    const auto rows = first->OnTrackRows();
    ASSERT_EQ(rows.size(), 1u);
    navigator->PopView();
    // Destruction shows after a frame, for the row as well as for the screen.
    host.RunFrames(1, 0.01f);
    EXPECT_FALSE(Scene::IsAlive(rows.front()));
    EXPECT_FALSE(Scene::IsAlive(first));
    const auto second = RoundResultProvider::View();
    // `first` is still held here, so the new screen cannot have taken its address and the
    // comparison is meaningful.
    EXPECT_NE(second, first);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::RoundResult
