/*
 * Builds the dashboard's object tree in code and registers it with the scene world under its
 * template names. RegisterDashboardTemplates hands the world builder functions. BuildScreen makes
 * the root, adds the screen component, then fills the component's public fields with the parts it
 * creates. Widgets from other features hang from the same root but are not linked to the screen.
 */
#include "game/dashboard/DashboardTemplates.h"

#include "app/features/Feature.h"
#include "app/features/VantaFeatureEnabler.h"
#include "app/shared/ui/TabButtonTemplate.h"
#include "app/shared/ui/TemplateParts.h"
#include "economy/dailybonus/VantaDelivery/DailyBonusTemplates.h"
#include "economy/lives/LivesTemplates.h"
#include "economy/shop/WelcomePack/WelcomePackTemplates.h"
#include "game/dashboard/VantaDashboardScreen.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "progression/missions/VantaDelivery/MissionsTemplates.h"

namespace Norvale::Features::Dashboard {
namespace {

using Application::SharedUI::CreateChild;

// Returns the button component rather than its object, so the caller can store it straight in a
// screen field. The label sits on a child named "Text".
std::shared_ptr<UI::Button> TextButton(Scene::World& world, const char* name, const char* text,
                                       Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>();
    CreateChild(world, "Text", *object)->AddComponent<UI::Label>()->SetText(text);
    return object->AddComponent<UI::Button>();
}

std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world) {
    auto root = world.CreateUIObject(DashboardScreenTemplate);
    auto screen = root->AddComponent<VantaDashboardScreen>();
    screen->playerCar =
        CreateChild(world, "PlayerCar", *root)->AddComponent<Gameplay::CarRace::VantaUICarView>();
    // VantaDashboardScreen::Awake skips a button that is null, so one left unset here would show
    // but do nothing when clicked.
    screen->playButton = TextButton(world, "PlayButton", "play", *root);
    screen->customizationButton = TextButton(world, "GarageButton", "garage", *root);
    DailyBonus::VantaDelivery::AddDailyBonusWidget(world, *root);
    Shop::WelcomePack::AddWelcomePackWidget(world, *root);
    Missions::VantaDelivery::AddMissionWidget(world, *root);
    // The lives bar shows only while the lives gate is on.
    auto livesEnabler = root->AddComponent<FeatureChecker::Presentation::VantaFeatureEnabler>();
    // The target is the lives widget's own object while the enabler sits on the root, so the gate
    // switches the bar and not the whole screen.
    livesEnabler->SetTarget(Lives::AddLivesWidget(world, *root)->GameObject());
    livesEnabler->SetFeatureName(FeatureChecker::Domain::Feature::Lives);
    screen->rateChecker = root->AddComponent<Rater::VantaRateChecker>();
    return root;
}

}  // namespace

void RegisterDashboardTemplates(Scene::World& world) {
    world.RegisterTemplate(DashboardScreenTemplate, BuildScreen);
    world.RegisterTemplate(DashboardTabButtonTemplate, [](Scene::World& scene) {
        return Application::SharedUI::BuildTabButton(scene, DashboardTabButtonTemplate, "tab_home");
    });
}

}  // namespace Norvale::Features::Dashboard
