/*
 * Gives the scene world the builders for the events screen and its tab button, each under its
 * template name.
 */
#include "app/features/events/EventsTemplates.h"

#include "app/features/events/VantaEventsScreen.h"
#include "app/shared/ui/TabButtonTemplate.h"
#include "app/shared/ui/TemplateParts.h"
#include "platform_if/ui/Text.h"

namespace Norvale::Features::Events {
namespace {

std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world) {
    auto root = world.CreateUIObject(EventsScreenTemplate);
    root->AddComponent<VantaEventsScreen>();
    // The label goes on a child object, leaving the root to the screen component.
    Application::SharedUI::CreateChild(world, "Title", *root)
        ->AddComponent<UI::Label>()
        ->SetText("events");
    return root;
}

}  // namespace

void RegisterEventsTemplates(Scene::World& world) {
    world.RegisterTemplate(EventsScreenTemplate, BuildScreen);
    // Captures nothing; the world to build in arrives as the argument.
    world.RegisterTemplate(EventsTabButtonTemplate, [](Scene::World& scene) {
        return Application::SharedUI::BuildTabButton(scene, EventsTabButtonTemplate, "tab_events");
    });
}

}  // namespace Norvale::Features::Events
