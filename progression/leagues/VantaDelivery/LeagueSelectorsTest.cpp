// The league selectors over the shipped league table: at the ends of the ladder, at each offset,
// live or not.

#include "platform_if/scene/World.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/leagues/VantaDelivery/LeagueColorSelector.h"
#include "progression/leagues/VantaDelivery/LeagueSkinSelector.h"
#include "progression/leagues/VantaDelivery/LeagueTextSelector.h"
#include "testing/GarageSceneTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Norvale::Features::Leagues::VantaDelivery {
namespace {

using Core::Domain::LeagueId;
using Core::Domain::LeagueOffset;

// Gives the tests a player who can be placed anywhere on the ladder and selectors built in one
// call. Each test follows the same order: move the player, make the selector, run a frame, then
// read the image or label.
class LeagueSelectorsTest : public Testing::GarageSceneFixture {
  protected:
    std::shared_ptr<Core::Services::LeaguesService> Leagues() {
        return R<Core::Services::LeaguesService>();
    }
    // Moves the player from Wood to `league` (its place on the shipped ladder).
    void MoveTo(LeagueId league) {
        // A relative move: from Wood to Genius it is the difference of the two ids, and for a
        // player already there it is 0, so repeated cases leave the player in place.
        Leagues()->ShiftCurrentLeague(static_cast<int>(league) -
                                      static_cast<int>(Leagues()->GetCurrent().LeagueId()));
    }
    std::string Icon(LeagueId league) {
        return leagueTable->GetLeagueConfig(league).Value().Icon();
    }

    // A selector on an object of its own with an image and a label, enabled now.
    template <class Selector>
    std::shared_ptr<Selector> Make(LeagueOffset offset = LeagueOffset::Current,
                                   bool displayOffset = false, bool updateLive = true) {
        auto object = host.World().CreateUIObject("Selector");
        // Keeps OnEnable from running until the components and fields are set; otherwise Setup
        // would look for an image or label before it exists.
        object->SetActive(false);
        object->AddComponent<UI::Image>();
        object->AddComponent<UI::RichText>();
        auto selector = object->AddComponent<Selector>();
        selector->leaguesConfigs = leagueTable;
        selector->updateLive = updateLive;
        // Only the branch that fits the selector's type is compiled, since the colour selector
        // lacks these fields.
        if constexpr (std::is_same_v<Selector, LeagueSkinSelector>) {
            selector->leagueOffset = offset;
            selector->hidden = "hidden";
        }
        if constexpr (std::is_same_v<Selector, LeagueTextSelector>) {
            selector->leagueOffset = offset;
            selector->displayOffset = displayOffset;
        }
        object->SetActive(true);
        return selector;
    }
    static std::string Sprite(const LeagueSelector& selector) {
        return selector.GetComponent<UI::Image>()->Sprite();
    }
    static std::string Text(const LeagueSelector& selector) {
        return selector.GetComponent<UI::RichText>()->Text();
    }
};

TEST_F(LeagueSelectorsTest, ASkinSelectorShowsTheBadgeAtItsOffsetAndHiddenPastTheLadder) {
    struct Case {
        LeagueId league;
        LeagueOffset offset;
        std::string sprite;
    };
    // Wood and Genius are the two ends. Stepping off either keeps "hidden", while stepping inward
    // gives the next league's badge, for example Wood II after Wood.
    const Case cases[] = {{LeagueId::Wood, LeagueOffset::Previous, "hidden"},
                          {LeagueId::Wood, LeagueOffset::Current, Icon(LeagueId::Wood)},
                          {LeagueId::Wood, LeagueOffset::Next, Icon(LeagueId::Wood2)},
                          {LeagueId::Genius, LeagueOffset::Next, "hidden"},
                          {LeagueId::Genius, LeagueOffset::Previous, Icon(LeagueId::Gold2)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::Domain::ToString(c.league) + " " +
                     std::to_string(static_cast<int>(c.offset)));
        MoveTo(c.league);
        const auto skin = Make<LeagueSkinSelector>(c.offset);
        // Enabling has run Setup but not Select, so not even the hidden picture is set yet.
        EXPECT_EQ(Sprite(*skin), "") << "the league comes on the next frame";
        host.RunFrames(1, 0.01f);
        EXPECT_EQ(Sprite(*skin), c.sprite);
    }
}

TEST_F(LeagueSelectorsTest, ATextSelectorShowsTheNameAtItsOffsetOrTheWordForItsDirection) {
    struct Case {
        LeagueId league;
        LeagueOffset offset;
        bool displayOffset;
        std::string text;
    };
    // Two modes are checked at both ends: the translated league name, and the direction word with
    // displayOffset. Off the ladder both give an empty label; on it, Current counts as "Next"
    // because only Previous has its own word.
    const Case cases[] = {{LeagueId::Wood, LeagueOffset::Current, false, "Wood"},
                          {LeagueId::Wood, LeagueOffset::Next, false, "Wood II"},
                          {LeagueId::Wood, LeagueOffset::Previous, false, ""},
                          {LeagueId::Wood, LeagueOffset::Previous, true, ""},
                          {LeagueId::Wood, LeagueOffset::Next, true, "Next"},
                          {LeagueId::Wood, LeagueOffset::Current, true, "Next"},
                          {LeagueId::Genius, LeagueOffset::Current, true, "Next"},
                          {LeagueId::Genius, LeagueOffset::Next, true, ""},
                          {LeagueId::Genius, LeagueOffset::Previous, true, "Previous"},
                          {LeagueId::Genius, LeagueOffset::Next, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::Domain::ToString(c.league) + " " +
                     std::to_string(static_cast<int>(c.offset)) + (c.displayOffset ? " word" : ""));
        MoveTo(c.league);
        // A new selector for each case, so its label starts without text from the case before.
        const auto text = Make<LeagueTextSelector>(c.offset, c.displayOffset);
        host.RunFrames(1, 0.01f);
        EXPECT_EQ(Text(*text), c.text);
    }
}

TEST_F(LeagueSelectorsTest, AColorSelectorTintsItsImageWithTheLeague) {
    MoveTo(LeagueId::Silver);
    const auto color = Make<LeagueColorSelector>();
    host.RunFrames(1, 0.01f);
    // Compared with the table's own entry for Silver, so the test holds whatever tint the table
    // gives it.
    EXPECT_EQ(color->GetComponent<UI::Image>()->Color(),
              leagueTable->GetLeagueConfig(LeagueId::Silver).Value().Tint());
}

TEST_F(LeagueSelectorsTest, ALiveSelectorFollowsEveryChangeAndAnotherOnlyWhenEnabledAgain) {
    const auto live = Make<LeagueTextSelector>();
    // Passing false for updateLive leaves this one without the change subscription.
    const auto still = Make<LeagueTextSelector>(LeagueOffset::Current, false, false);
    host.RunFrames(1, 0.01f);
    // The live label is checked straight after this call with no frame between, so the event has
    // to arrive during the promotion.
    Leagues()->PromotePlayer();
    EXPECT_EQ(Text(*live), "Wood II");
    EXPECT_EQ(Text(*still), "Wood");

    // Switching off and on runs OnEnable afresh, and the following frame reads Wood II from the
    // service.
    still->GameObject()->SetActive(false);
    still->GameObject()->SetActive(true);
    host.RunFrames(1, 0.01f);
    EXPECT_EQ(Text(*still), "Wood II");

    // A disabled selector hears nothing.
    live->GameObject()->SetActive(false);
    // A second promotion, to Silver; the disabled label stays at Wood II.
    Leagues()->PromotePlayer();
    EXPECT_EQ(Text(*live), "Wood II");
}

}  // namespace
}  // namespace Norvale::Features::Leagues::VantaDelivery
