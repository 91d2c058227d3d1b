#include "app/features/settings/SettingsTemplates.h"

#include "app/features/displayname/VantaDisplayNameWidget.h"
#include "app/features/settings/VantaSettingsPopup.h"
#include "app/shared/ui/tooltips/TextTooltipWidget.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"

namespace Norvale::Features::Settings {
namespace {

using Animation::AnimatorCondition;
using Animation::AnimatorController;
using Animation::AnimatorTransition;
using Application::SharedUI::TextTooltipWidget;
using Application::SharedUI::TooltipDirection;
using Application::SharedUI::TooltipWidget;

std::shared_ptr<Scene::GameObject> Child(Scene::World& world, const std::string& name,
                                         Scene::GameObject& parent) {
    auto child = world.CreateUIObject(name);
    child->Transform().SetParent(&parent.Transform(), false);
    return child;
}

// Opens in any direction, closes over 0.25 s, then leaves the machine.
std::shared_ptr<const AnimatorController> TooltipController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "TextTooltip";
    controller->states = {{"Hidden", nullptr, 1, true},
                          {"Open", nullptr, 1, true},
                          {"Closing", nullptr, 0.25f, false}};
    for (int d = 0; d < 8; ++d) {
        const std::string& trigger = TooltipWidget::OpenTrigger(static_cast<TooltipDirection>(d));
        controller->parameters.push_back({trigger});
        controller->transitions.push_back(
            AnimatorTransition("Hidden", "Open", {{AnimatorCondition::Mode::If, trigger}}));
    }
    controller->parameters.push_back({"close"});
    controller->transitions.push_back(
        AnimatorTransition("Open", "Closing", {{AnimatorCondition::Mode::If, "close"}}));
    controller->transitions.push_back(
        AnimatorTransition("Closing", AnimatorController::kExitState, {}, 1.0f));
    return controller;
}

std::shared_ptr<Scene::GameObject> BuildTooltip(Scene::World& world) {
    auto root = world.CreateUIObject(DisplayNameErrorTooltipTemplate);
    auto animator = root->AddComponent<Animation::Animator>();
    animator->SetController(TooltipController());
    auto background = Child(world, "Background", *root);
    auto bubble = Child(world, "Bubble", *root);
    auto tooltip = root->AddComponent<TextTooltipWidget>();
    tooltip->SetAnimator(animator);
    tooltip->SetBackground(background->AddComponent<UI::Button>());
    tooltip->SetTooltipTransform(&bubble->Transform());
    tooltip->SetLabel(Child(world, "Text", *bubble)->AddComponent<UI::RichText>());
    return root;
}

std::shared_ptr<Scene::GameObject> BuildPopup(
    Scene::World& world, const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    auto root = world.CreateUIObject(SettingsPopupTemplate);
    auto avatarObject = Child(world, "Avatar", *root);
    auto avatar = avatarObject->AddComponent<Application::SharedUI::VantaUserAvatarWidget>();
    avatar->SetAvatarImage(avatarObject->AddComponent<UI::RawImage>());
    avatar->SetDefaultAvatars(avatars);

    auto nameObject = Child(world, "DisplayName", *root);
    auto field = Child(world, "Field", *nameObject)->AddComponent<UI::InputField>();
    auto change = Child(world, "Change", *nameObject)->AddComponent<UI::Button>();
    auto name = nameObject->AddComponent<DisplayName::VantaDisplayNameWidget>();
    name->SetDisplayNameField(field);
    name->SetChangeButton(change);
    name->SetErrorTooltip(DisplayNameErrorTooltipTemplate);

    auto popup = root->AddComponent<VantaSettingsPopup>();
    popup->SetAvatar(avatar);
    popup->SetSoundButton(Child(world, "Sound", *root)->AddComponent<UI::Toggle>());
    popup->SetMusicButton(Child(world, "Music", *root)->AddComponent<UI::Toggle>());
    popup->SetSupportButton(Child(world, "Support", *root)->AddComponent<UI::Button>());
    popup->SetTycButton(Child(world, "Terms", *root)->AddComponent<UI::Button>());
    popup->SetCloseButton(Child(world, "Close", *root)->AddComponent<UI::Button>());
    return root;
}

}  // namespace

void RegisterSettingsTemplates(Scene::World& world,
                               std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars) {
    world.RegisterTemplate(DisplayNameErrorTooltipTemplate, BuildTooltip);
    world.RegisterTemplate(SettingsPopupTemplate,
                           [avatars](Scene::World& scene) { return BuildPopup(scene, avatars); });
}

}  // namespace Norvale::Features::Settings
