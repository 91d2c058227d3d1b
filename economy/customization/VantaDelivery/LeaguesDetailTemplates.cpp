/*
 * Builds the league screen's object tree in code and registers the builder under the template's
 * name. BuildScreen resolves the league table once and shares that pointer between the screen and
 * the header's selectors. The small helpers each make one child with its components and wire it
 * up. The sections come out with empty labels and no cards, and the screen component gets pointers
 * to the parts it has to fill or move later.
 */
#include "economy/customization/VantaDelivery/LeaguesDetailTemplates.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/popups/NavigationButtons.h"
#include "economy/customization/VantaDelivery/CustomizationTemplates.h"
#include "economy/customization/VantaDelivery/VantaLeaguesDetailScreen.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/Text.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"
#include "progression/leagues/VantaDelivery/LeagueColorSelector.h"
#include "progression/leagues/VantaDelivery/LeagueSkinSelector.h"
#include "progression/leagues/VantaDelivery/LeagueTextSelector.h"
#include "progression/leagues/VantaDelivery/LeaguesTemplates.h"

#include <memory>

namespace Norvale::Features::Customization::VantaDelivery {
namespace {

using Application::SharedUI::CreateChild;
using Leagues::Core::Domain::LeagueId;
using Leagues::Core::Domain::LeagueOffset;
using Leagues::Infrastructure::VantaLeaguesConfigs;
using Leagues::VantaDelivery::LeagueColorSelector;
using Leagues::VantaDelivery::LeagueSkinSelector;
using Leagues::VantaDelivery::LeagueTextSelector;

constexpr const char* HiddenBadge = "Leagues/Icons/Hidden";

// Resolved while a screen is being built, so the table must be registered before the first screen
// is made, not before the template is registered.
std::shared_ptr<VantaLeaguesConfigs> LeagueTable() {
    return Application::DependencyManager::Resolve<VantaLeaguesConfigs>();
}

// Returns the button rather than its object; a caller that wants to add more components reaches
// the object through the button.
std::shared_ptr<UI::Button> PictureButton(Scene::World& world, const char* name, const char* sprite,
                                          Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>()->SetSprite(sprite);
    return object->AddComponent<UI::Button>();
}

// The image gets no sprite here. Its picture is left to the selector on the same object, which is
// told which league to stand for by its offset from the player's.
void AddBadge(Scene::World& world, const char* name, LeagueOffset offset,
              const std::shared_ptr<VantaLeaguesConfigs>& leagues, Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>();
    auto skin = object->AddComponent<LeagueSkinSelector>();
    skin->leaguesConfigs = leagues;
    skin->leagueOffset = offset;
    skin->hidden = HiddenBadge;
}

// The text stays empty here and is left to the selector. `displayOffset` is true for the two
// neighbouring leagues and false for the player's own.
void AddText(Scene::World& world, const char* name, LeagueOffset offset, bool displayOffset,
             const std::shared_ptr<VantaLeaguesConfigs>& leagues, Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::RichText>();
    auto text = object->AddComponent<LeagueTextSelector>();
    text->leaguesConfigs = leagues;
    text->leagueOffset = offset;
    text->displayOffset = displayOffset;
}

// The player's league in the middle, with the badges and the words of the leagues on each side.
void AddHeader(Scene::World& world, const std::shared_ptr<VantaLeaguesConfigs>& leagues,
               Scene::GameObject& screen) {
    auto header = CreateChild(world, "Header", screen);
    // No sprite or colour is set on this image; the colour selector added next to it has the
    // league table for that.
    header->AddComponent<UI::Image>();
    header->AddComponent<LeagueColorSelector>()->leaguesConfigs = leagues;
    AddBadge(world, "PreviousBadge", LeagueOffset::Previous, leagues, *header);
    AddText(world, "PreviousText", LeagueOffset::Previous, true, leagues, *header);
    AddBadge(world, "CurrentBadge", LeagueOffset::Current, leagues, *header);
    AddText(world, "CurrentName", LeagueOffset::Current, false, leagues, *header);
    AddBadge(world, "NextBadge", LeagueOffset::Next, leagues, *header);
    AddText(world, "NextText", LeagueOffset::Next, true, leagues, *header);
    // The popup is tied to the button by its template name alone, so the screen keeps no pointer
    // to this button and has no handler for it.
    PictureButton(world, "HelpButton", "Common/Help", *header)
        ->GameObject()
        ->AddComponent<Application::SharedUI::OpenPopup>()
        ->SetPopupName(Leagues::VantaDelivery::LeaguesHelpPopupTemplate);
}

// Makes one section and stores its parts in the section component, which is how other code finds
// them. The league set here is the key by which a section is matched to its cards.
std::shared_ptr<VantaLeagueDetailSection> AddSection(Scene::World& world, LeagueId league,
                                                     Scene::GameObject& column) {
    auto object = CreateChild(world, "Section" + Leagues::Core::Domain::ToString(league), column);
    // All sections must have this same height, because the scroll position is counted in whole
    // sections: with one of another height, the column would stop at the wrong place for the
    // leagues below it.
    object->GetRectTransform()->SetSizeDelta({1000.0f, SectionHeight});
    auto section = object->AddComponent<VantaLeagueDetailSection>();
    section->league = league;
    section->leagueNameLabel = CreateChild(world, "Name", *object)->AddComponent<UI::RichText>();
    section->cardsContainer = CreateChild(world, "Cards", *object);
    // Holds cards and nothing else; code that walks its children takes each one for a card.
    section->cardsContainer->AddComponent<UI::GridLayoutGroup>();
    section->blocker = CreateChild(world, "Blocker", *object);
    // Black at 60% opacity, so the section stays visible under its cover. Every section is built
    // with one; which of them show is not decided here.
    section->blocker->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.6f});
    return section;
}

std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world) {
    const auto leagues = LeagueTable();
    auto root = world.CreateUIObject(LeaguesDetailScreenTemplate);
    auto screen = root->AddComponent<VantaLeaguesDetailScreen>();
    screen->leaguesConfigs = leagues;
    // The garage's own card templates, so a car looks the same on both screens.
    screen->cardViewProvider = CarCardTemplates();
    screen->backButton = PictureButton(world, "BackButton", "Common/Back", *root);
    AddHeader(world, leagues, *root);
    auto scroll = CreateChild(world, "Scroll", *root);
    // This is the object that moves when the screen scrolls. The header and the back button are
    // children of the root instead, so they stay where they are.
    screen->verticalContainer = CreateChild(world, "Sections", *scroll);
    screen->verticalContainer->AddComponent<UI::VerticalLayoutGroup>();
    // The order here is the order on screen, and a league's place in it gives its scroll position:
    // Genius is at index 0 and needs 0, Silver at index 4 needs 4 * 420 = 1680, Wood at index 6
    // needs 2520. A league added to the enum needs an entry here, at its rank, to get a section.
    for (const LeagueId league :
         {LeagueId::Genius, LeagueId::Gold2, LeagueId::Gold, LeagueId::Silver2, LeagueId::Silver,
          LeagueId::Wood2, LeagueId::Wood}) {
        // Pushed in the order in which the children are made, so an index in `sections` is also
        // the row in the column.
        screen->sections.push_back(AddSection(world, league, *screen->verticalContainer));
    }
    return root;
}

}  // namespace

// Must run before anything asks for the screen by its template name. It only hands over the
// builder.
void RegisterLeaguesDetailTemplates(Scene::World& world) {
    world.RegisterTemplate(LeaguesDetailScreenTemplate, BuildScreen);
}

}  // namespace Norvale::Features::Customization::VantaDelivery
