// The league screen over the shipped league table and car configurations: its sections' names,
// covers and cards with leagues on and off, its scroll to the player's league on every appearance,
// the event it logs, and the cards it removes when it unloads.

#include "app/features/Feature.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "economy/customization/VantaDelivery/CustomizationTemplates.h"
#include "economy/customization/VantaDelivery/LeaguesDetailTemplates.h"
#include "economy/customization/VantaDelivery/VantaCarCard.h"
#include "economy/customization/VantaDelivery/VantaLeaguesDetailScreen.h"
#include "platform_if/scene/World.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "testing/GarageSceneTestSupport.h"
#include "testing/NavigatorTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Customization::VantaDelivery {
namespace {

using Leagues::Core::Domain::LeagueId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture opens the real league screen over a traced "Root" view and reads the outcome back
// from the scene: the sections in their stored order, their blockers and the cards' components. A
// test that needs a certain toggle or league sets it before Open. Cards and Covered turn what they
// find into plain strings, so an expectation checks the content and the order at once.
class LeagueDetailTest : public Testing::GarageSceneFixture {
  protected:
    // The service moves by a signed number of leagues, so the distance is the target's enum value
    // less the current one's. This relies on the values being consecutive in league order. Asking
    // for the league the player is already in gives a shift of 0.
    void MoveTo(LeagueId league) {
        const auto leagues = R<Leagues::Core::Services::LeaguesService>();
        leagues->ShiftCurrentLeague(static_cast<int>(league) -
                                    static_cast<int>(leagues->GetCurrent().LeagueId()));
    }

    // The screen under test needs a view below it: "Root" is what the navigator returns to when
    // the league screen is popped. The journal is a member, so it is already built when this body
    // hands it to the view.
    LeagueDetailTest() {
        Start(host.World().CreateUIObject("Root")->AddComponent<::Norvale::Testing::TracedView>(
            journal, "Root"));
    }

    // Opens the league screen as the garage's button does.
    std::shared_ptr<VantaLeaguesDetailScreen> Open() {
        // The provider gives back the existing screen when there is one, so a second Open pushes
        // the same instance again.
        auto screen =
            Application::SharedUI::ViewProvider::GetOrInstantiate<VantaLeaguesDetailScreen>(
                LeaguesDetailScreenTemplate);
        navigator->PushView(screen);
        return screen;
    }

    // "<card template> <car>" of each card of the section of `league`.
    std::vector<std::string> Cards(const VantaLeaguesDetailScreen& screen, LeagueId league) {
        // Every child of the cards container is taken for a card that Show has already filled,
        // since its component and its configuration are used without a check. A section without
        // cards gives an empty list.
        std::vector<std::string> cards;
        for (const auto& section : screen.sections) {
            if (section->league != league) continue;
            for (const auto* child : section->cardsContainer->Transform().Children()) {
                const auto card = child->GameObject().GetComponent<VantaCarCard>();
                cards.push_back(child->GameObject().Name() + " " +
                                Core::Domain::ToString(card->CurrentConfig()->CarId()));
            }
        }
        return cards;
    }
    // Names the covered sections by the text on their label, so this checks the shown names as
    // well as the covers, from the top section down.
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
    // This toggle is what makes leagues lock cards; the next test leaves it off.
    toggles->on = {FeatureChecker::Domain::Feature::Leagues};
    MoveTo(LeagueId::Silver);
    const auto screen = Open();
    // Six of the seven names: "Silver" is absent because it is the player's league.
    EXPECT_THAT(Covered(*screen),
                ElementsAre("Genius", "Gold II", "Gold", "Silver II", "Wood II", "Wood"));
    // The cover and the card template are separate decisions. With the player in Silver, Wood is
    // covered yet its cards use the open template, while Gold and Genius, which lie above, use the
    // locked one.
    const std::string open = LockedPurchasableCardTemplate;
    const std::string locked = LeagueLockedCardTemplate;
    // Classic is not purchasable: no section shows it.
    EXPECT_THAT(Cards(*screen, LeagueId::Wood),
                ElementsAre(open + " Glamorous", open + " Duck", open + " Banana", open + " Carrot",
                            open + " Burger"));
    EXPECT_THAT(Cards(*screen, LeagueId::Silver), ElementsAre(open + " Coral", open + " Dino"));
    EXPECT_THAT(Cards(*screen, LeagueId::Gold),
                ElementsAre(locked + " EvilDuck", locked + " Shark"));
    EXPECT_THAT(Cards(*screen, LeagueId::Genius), ElementsAre(locked + " F1"));
}

TEST_F(LeagueDetailTest, WithLeaguesOffEveryCardCanBeWon) {
    // The same league as in the test before, so the toggle alone accounts for Genius and Gold now
    // having open cards.
    MoveTo(LeagueId::Silver);
    const auto screen = Open();
    const std::string open = LockedPurchasableCardTemplate;
    EXPECT_THAT(Cards(*screen, LeagueId::Genius), ElementsAre(open + " F1"));
    EXPECT_THAT(Cards(*screen, LeagueId::Gold), ElementsAre(open + " EvilDuck", open + " Shark"));
}

TEST_F(LeagueDetailTest, ItScrollsToThePlayersLeagueOnEveryAppearanceAndLogsIt) {
    // No MoveTo here: the player starts in Wood. Six sections lie above it, so the column must
    // move by 6 * 420 = 2520.
    const auto screen = Open();
    // Wood is the 7th section from the top; the template puts the column at 0.
    EXPECT_FLOAT_EQ(screen->verticalContainer->Transform().LocalPosition().y, SectionHeight * 6);
    EXPECT_THAT(metrics->Names(), ElementsAre(VantaLeaguesDetailScreen::ViewedEvent));

    navigator->PopView();
    // Destroyed objects go at the end of the frame, so one frame must run before the cards are
    // counted.
    host.RunFrames(1, 0.01f);
    EXPECT_THAT(Cards(*screen, LeagueId::Wood), IsEmpty()) << "unloading removes the cards";

    // Genius is the first section, with none above it, so the column must come back from 2520 to 0
    // although the screen is the same instance.
    MoveTo(LeagueId::Genius);
    EXPECT_EQ(Open(), screen);
    EXPECT_FLOAT_EQ(screen->verticalContainer->Transform().LocalPosition().y, 0.0f);
    // Five again, not ten: the reopened screen holds one fresh set of cards.
    EXPECT_EQ(Cards(*screen, LeagueId::Wood).size(), 5u);
    // One event for each of the two appearances.
    EXPECT_EQ(metrics->Names().size(), 2u);

    screen->backButton->Click();
    EXPECT_EQ(navigator->CurrentView()->GameObject()->Name(), "Root");
}

}  // namespace
}  // namespace Norvale::Features::Customization::VantaDelivery
