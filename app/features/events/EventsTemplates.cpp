#include "app/features/events/EventsTemplates.h"

#include "app/features/events/VantaEventsScreen.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "toolkit/navigator/TabBarButton.h"

namespace Norvale::Features::Events {
namespace {

std::shared_ptr<Scene::GameObject> Child(Scene::World& world, const std::string& name,
                                         Scene::GameObject& parent) {
    auto child = world.CreateUIObject(name);
    child->Transform().SetParent(&parent.Transform(), false);
    return child;
}

std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world) {
    auto root = world.CreateUIObject(EventsScreenTemplate);
    root->AddComponent<VantaEventsScreen>();
    Child(world, "Title", *root)->AddComponent<UI::Label>()->SetText("events");
    return root;
}

std::shared_ptr<Scene::GameObject> BuildTabButton(Scene::World& world) {
    auto root = world.CreateUIObject(EventsTabButtonTemplate);
    auto button = root->AddComponent<::ViewNavigator::Domain::TabBarButton>();
    button->Animator = root->AddComponent<Animation::Animator>();
    auto widget = Child(world, "Button", *root);
    widget->AddComponent<UI::Image>()->SetSprite("tab_events");
    button->DockNavButton = widget->AddComponent<UI::Button>();
    button->Badge = Child(world, "Badge", *root);
    button->BadgeText = Child(world, "Text", *button->Badge)->AddComponent<UI::Label>();
    button->Badge->SetActive(false);
    return root;
}

}  // namespace

void RegisterEventsTemplates(Scene::World& world) {
    world.RegisterTemplate(EventsScreenTemplate, BuildScreen);
    world.RegisterTemplate(EventsTabButtonTemplate, BuildTabButton);
}

}  // namespace Norvale::Features::Events
