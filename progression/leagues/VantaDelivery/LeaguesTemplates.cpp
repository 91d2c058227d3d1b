/*
 * Builds the league help popup in code and registers the builder under the template's name, so the
 * world can create the popup on request. Registration has to come before the first request for
 * that name.
 */
#include "progression/leagues/VantaDelivery/LeaguesTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/popups/NavigationButtons.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "progression/leagues/VantaDelivery/VantaLeaguesHelpPopup.h"

namespace Norvale::Features::Leagues::VantaDelivery {
namespace {

using Application::SharedUI::CreateChild;

std::shared_ptr<Scene::GameObject> BuildHelpPopup(Scene::World& world) {
    auto root = world.CreateUIObject(LeaguesHelpPopupTemplate);
    root->AddComponent<VantaLeaguesHelpPopup>();
    root->AddComponent<UI::Image>()->SetSprite("Leagues/Help");
    auto close = CreateChild(world, "CloseButton", *root);
    close->AddComponent<UI::Image>()->SetSprite("Common/Close");
    close->AddComponent<UI::Button>();
    // Sits on the same object as the button, below the root that carries the popup view.
    close->AddComponent<Application::SharedUI::ClosePopup>();
    return root;
}

}  // namespace

void RegisterLeaguesTemplates(Scene::World& world) {
    // Only the function is stored here; no popup object is built yet.
    world.RegisterTemplate(LeaguesHelpPopupTemplate, BuildHelpPopup);
}

}  // namespace Norvale::Features::Leagues::VantaDelivery
