/*
 * Assembles a tab button tree and fills the public fields of its TabBarButton with the parts, so
 * that component reaches them without searching by name. The name and the sprite are the two
 * things that differ between tabs.
 */
#include "app/shared/ui/TabButtonTemplate.h"

#include "app/shared/ui/TemplateParts.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "toolkit/navigator/TabBarButton.h"

#include <utility>

namespace Norvale::Application::SharedUI {

std::shared_ptr<Scene::GameObject> BuildTabButton(Scene::World& world, std::string templateName,
                                                  std::string sprite) {
    auto root = world.CreateUIObject(std::move(templateName));
    auto button = root->AddComponent<::ViewNavigator::Domain::TabBarButton>();
    button->Animator = root->AddComponent<Animation::Animator>();
    auto widget = CreateChild(world, "Button", *root);
    widget->AddComponent<UI::Image>()->SetSprite(std::move(sprite));
    // The pressable part is a child with its own picture, while the animator sits on the root.
    button->DockNavButton = widget->AddComponent<UI::Button>();
    button->Badge = CreateChild(world, "Badge", *root);
    button->BadgeText = CreateChild(world, "Text", *button->Badge)->AddComponent<UI::Label>();
    // The text is a child of the badge, so switching the badge off hides both until something
    // activates it.
    button->Badge->SetActive(false);
    return root;
}

}  // namespace Norvale::Application::SharedUI
