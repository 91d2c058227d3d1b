// The league widgets over the shipped league table and car configurations: the selectors at the
// ends of the ladder, live or not, and the league screen's sections, covers, cards and scroll.

#include "app/features/Feature.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "economy/customization/VantaDelivery/CustomizationTemplates.h"
#include "economy/customization/VantaDelivery/VantaCarCard.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/scene/World.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/leagues/VantaDelivery/LeagueColorSelector.h"
#include "progression/leagues/VantaDelivery/LeagueSkinSelector.h"
#include "progression/leagues/VantaDelivery/LeagueTextSelector.h"
#include "progression/leagues/VantaDelivery/LeaguesTemplates.h"
#include "progression/leagues/VantaDelivery/VantaLeaguesDetailScreen.h"
#include "testing/GarageSceneTestSupport.h"
#include "testing/NavigatorTestSupport.h"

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
using Customization::Presentation::CardState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ground for the selector tests and, through LeagueDetailTest, the screen tests. The inherited
// garage scene supplies the world, the league table and the services; the helpers place the player
// on the ladder and build a selector whose image or label is read after a frame.
class LeagueScreensTest : public Testing::GarageSceneFixture {
  protected:
    std::shared_ptr<Core::Services::LeaguesService> Leagues() {
        return R<Core::Services::LeaguesService>();
    }
    // Moves the player from Wood to `league` (its place on the shipped ladder).
    void MoveTo(LeagueId league) {
        // The service moves by steps, so the target becomes a distance from the player's present
        // league: 0 for Wood on a new player, and 0 again when the next case names the same
        // league. This relies on the id values following the ladder without gaps.
        Leagues()->ShiftCurrentLeague(static_cast<int>(league) -
                                      static_cast<int>(Leagues()->GetCurrent().LeagueId()));
    }
    // Takes the expected badge from the table itself, so the cases need no asset names. The league
    // must be in the table, as its entry is read directly.
    std::string Icon(LeagueId league) {
        return leagueTable->GetLeagueConfig(league).Value().Icon();
    }

    // A selector on an object of its own with an image and a label, enabled now.
    template <class Selector>
    std::shared_ptr<Selector> Make(LeagueOffset offset = LeagueOffset::Current,
                                   bool displayOffset = false, bool updateLive = true) {
        auto object = host.World().CreateUIObject("Selector");
        // The object stays inactive while it is built. Enabling runs Setup and reads updateLive,
        // so the image, the label and the selector's fields must be in place before that.
        object->SetActive(false);
        object->AddComponent<UI::Image>();
        object->AddComponent<UI::RichText>();
        auto selector = object->AddComponent<Selector>();
        selector->leaguesConfigs = leagueTable;
        selector->updateLive = updateLive;
        // The choice is made at compile time because LeagueColorSelector has no leagueOffset; an
        // ordinary if would not compile for it.
        if constexpr (std::is_same_v<Selector, LeagueSkinSelector>) {
            selector->leagueOffset = offset;
            selector->hidden = "hidden";
        }
        if constexpr (std::is_same_v<Selector, LeagueTextSelector>) {
            selector->leagueOffset = offset;
            selector->displayOffset = displayOffset;
        }
        // This triggers OnEnable, which only schedules the first Select, so callers run a frame
        // before they read the result.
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

TEST_F(LeagueScreensTest, ASkinSelectorShowsTheBadgeAtItsOffsetAndHiddenPastTheLadder) {
    struct Case {
        LeagueId league;
        LeagueOffset offset;
        std::string sprite;
    };
    // The ends of the ladder are the edge cases: Wood has nothing before it and Genius nothing
    // after it, so the hidden picture stays. A step that lands on the ladder gives the neighbour's
    // badge, such as Gold II before Genius.
    const Case cases[] = {{LeagueId::Wood, LeagueOffset::Previous, "hidden"},
                          {LeagueId::Wood, LeagueOffset::Current, Icon(LeagueId::Wood)},
                          {LeagueId::Wood, LeagueOffset::Next, Icon(LeagueId::Wood2)},
                          {LeagueId::Genius, LeagueOffset::Next, "hidden"},
                          {LeagueId::Genius, LeagueOffset::Previous, Icon(LeagueId::Gold2)}};
    // The player carries over from case to case, while each case gets a selector on a new object,
    // so earlier selectors cannot change the sprite being read.
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::Domain::ToString(c.league) + " " +
                     std::to_string(static_cast<int>(c.offset)));
        MoveTo(c.league);
        const auto skin = Make<LeagueSkinSelector>(c.offset);
        EXPECT_EQ(Sprite(*skin), "") << "the league comes on the next frame";
        host.RunFrames(1, 0.01f);
        EXPECT_EQ(Sprite(*skin), c.sprite);
    }
}

TEST_F(LeagueScreensTest, ATextSelectorShowsTheNameAtItsOffsetOrTheWordForItsDirection) {
    struct Case {
        LeagueId league;
        LeagueOffset offset;
        bool displayOffset;
        std::string text;
    };
    // With displayOffset the label holds a direction instead of a name. Only Previous gives
    // "Previous", so Current reads "Next" even at Genius, where a real Next is off the ladder and
    // leaves the label empty.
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
        const auto text = Make<LeagueTextSelector>(c.offset, c.displayOffset);
        host.RunFrames(1, 0.01f);
        EXPECT_EQ(Text(*text), c.text);
    }
}

TEST_F(LeagueScreensTest, AColorSelectorTintsItsImageWithTheLeague) {
    MoveTo(LeagueId::Silver);
    const auto color = Make<LeagueColorSelector>();
    host.RunFrames(1, 0.01f);
    // The expected tint comes from the table the selector was given, so the test checks the lookup
    // and not a particular colour.
    EXPECT_EQ(color->GetComponent<UI::Image>()->Color(),
              leagueTable->GetLeagueConfig(LeagueId::Silver).Value().Tint());
}

TEST_F(LeagueScreensTest, ALiveSelectorFollowsEveryChangeAndAnotherOnlyWhenEnabledAgain) {
    const auto live = Make<LeagueTextSelector>();
    // The last argument turns updateLive off, so this selector has just the one-time read on the
    // frame after it is enabled.
    const auto still = Make<LeagueTextSelector>(LeagueOffset::Current, false, false);
    host.RunFrames(1, 0.01f);
    // Wood becomes Wood II. No frame runs before the checks, so the live label must have changed
    // through the event during this call.
    Leagues()->PromotePlayer();
    EXPECT_EQ(Text(*live), "Wood II");
    EXPECT_EQ(Text(*still), "Wood");

    // Enabling again schedules a new one-time read, which is how a selector that is not live
    // catches up.
    still->GameObject()->SetActive(false);
    still->GameObject()->SetActive(true);
    host.RunFrames(1, 0.01f);
    EXPECT_EQ(Text(*still), "Wood II");

    // A disabled selector hears nothing.
    live->GameObject()->SetActive(false);
    // The player moves on to Silver, but the label keeps the last name it was given because
    // disabling cleared its subscriptions.
    Leagues()->PromotePlayer();
    EXPECT_EQ(Text(*live), "Wood II");
}

// Adds a started navigator with a root view, and helpers that turn the screen's sections into
// plain strings so that contents and order can be compared in one step.
class LeagueDetailTest : public LeagueScreensTest {
  protected:
    LeagueDetailTest() {
        // The root view lies beneath the league screen, so popping that screen or clicking its
        // back button has a view to return to.
        Start(host.World().CreateUIObject("Root")->AddComponent<::Norvale::Testing::TracedView>(
            journal, "Root"));
    }

    // Opens the league screen as the garage's button does.
    std::shared_ptr<VantaLeaguesDetailScreen> Open() {
        // The provider hands back an existing screen when there is one, so a second Open in a test
        // pushes the same instance again.
        auto screen =
            Application::SharedUI::ViewProvider::GetOrInstantiate<VantaLeaguesDetailScreen>(
                LeaguesDetailScreenTemplate);
        navigator->PushView(screen);
        return screen;
    }

    // "<card template> <car>" of each card of the section of `league`.
    std::vector<std::string> Cards(const VantaLeaguesDetailScreen& screen, LeagueId league) {
        std::vector<std::string> cards;
        for (const auto& section : screen.sections) {
            if (section->league != league) continue;
            for (const auto* child : section->cardsContainer->Transform().Children()) {
                // The object's name tells which template the card was built from, which shows
                // whether it is open or locked; the car comes from the card's current
                // configuration.
                const auto card =
                    child->GameObject().GetComponent<Customization::VantaDelivery::VantaCarCard>();
                cards.push_back(
                    child->GameObject().Name() + " " +
                    Customization::Core::Domain::ToString(card->CurrentConfig()->CarId()));
            }
        }
        return cards;
    }
    // Names the sections whose blocker is switched on, in the order the screen holds them, from
    // Genius down to Wood.
    std::vector<std::string> Covered(const VantaLeaguesDetailScreen& screen) {
        std::vector<std::string> covered;
        for (const auto& section : screen.sections) {
            if (section->blocker->ActiveSelf()) covered.push_back(section->leagueNameLabel->Text());
        }
        return covered;
    }

    ::Norvale::Testing::Journal journal;
};

TEST_F(LeagueDetailTest, EachSectionHasItsNameItsCarsAndACoverUnlessItIsThePlayersLeague) {
    // The feature is switched on before the screen opens, since the cards take their locked or
    // open form from it.
    toggles->on = {FeatureChecker::Domain::Feature::Leagues};
    MoveTo(LeagueId::Silver);
    const auto screen = Open();
    // Silver is the one name absent from the seven: sections below the player's league are covered
    // as well as those above it.
    EXPECT_THAT(Covered(*screen),
                ElementsAre("Genius", "Gold II", "Gold", "Silver II", "Wood II", "Wood"));
    using Customization::VantaDelivery::LeagueLockedCardTemplate;
    using Customization::VantaDelivery::LockedPurchasableCardTemplate;
    // Held as std::string so that + can join the template name to a car name.
    const std::string open = LockedPurchasableCardTemplate;
    const std::string locked = LeagueLockedCardTemplate;
    // Classic is not purchasable: no section shows it.
    EXPECT_THAT(Cards(*screen, LeagueId::Wood),
                ElementsAre(open + " Glamorous", open + " Duck", open + " Banana", open + " Carrot",
                            open + " Burger"));
    // The player's own league and those below it show open cards, so Wood's cars are open although
    // its section is covered. Leagues above Silver show the locked card.
    EXPECT_THAT(Cards(*screen, LeagueId::Silver), ElementsAre(open + " Coral", open + " Dino"));
    EXPECT_THAT(Cards(*screen, LeagueId::Gold),
                ElementsAre(locked + " EvilDuck", locked + " Shark"));
    EXPECT_THAT(Cards(*screen, LeagueId::Genius), ElementsAre(locked + " F1"));
}

// The same Silver player as in the test before, but without the Leagues feature: Gold and Genius
// cars, locked there, now use the open card.
TEST_F(LeagueDetailTest, WithLeaguesOffEveryCardCanBeWon) {
    MoveTo(LeagueId::Silver);
    const auto screen = Open();
    const std::string open = Customization::VantaDelivery::LockedPurchasableCardTemplate;
    EXPECT_THAT(Cards(*screen, LeagueId::Genius), ElementsAre(open + " F1"));
    EXPECT_THAT(Cards(*screen, LeagueId::Gold), ElementsAre(open + " EvilDuck", open + " Shark"));
}

TEST_F(LeagueDetailTest, ItScrollsToThePlayersLeagueOnEveryAppearanceAndLogsIt) {
    // The player has not been moved, so the screen opens at Wood, the bottom section, with six
    // sections scrolled past.
    const auto screen = Open();
    // Wood is the 7th section from the top; the template puts the column at 0.
    EXPECT_FLOAT_EQ(screen->verticalContainer->Transform().LocalPosition().y, SectionHeight * 6);
    EXPECT_THAT(metrics->Names(), ElementsAre(VantaLeaguesDetailScreen::ViewedEvent));

    // Popping unloads the screen but keeps the object, so its sections can still be inspected
    // after the frame.
    navigator->PopView();
    host.RunFrames(1, 0.01f);
    EXPECT_THAT(Cards(*screen, LeagueId::Wood), IsEmpty()) << "unloading removes the cards";

    MoveTo(LeagueId::Genius);
    EXPECT_EQ(Open(), screen);
    // Genius is the top section with none above it, so the offset is 0 * SectionHeight. The old
    // Wood offset must not survive on the reused screen.
    EXPECT_FLOAT_EQ(screen->verticalContainer->Transform().LocalPosition().y, 0.0f);
    // Exactly five cards show that reopening fills the emptied section once, without doubling it.
    EXPECT_EQ(Cards(*screen, LeagueId::Wood).size(), 5u);
    // One viewed event for each of the two openings.
    EXPECT_EQ(metrics->Names().size(), 2u);

    screen->backButton->Click();
    EXPECT_EQ(navigator->CurrentView()->GameObject()->Name(), "Root");
}

}  // namespace
}  // namespace Norvale::Features::Leagues::VantaDelivery
