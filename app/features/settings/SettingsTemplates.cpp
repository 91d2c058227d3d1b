/*
 * Builds the settings popup and the tooltip for display name errors in code, as trees of scene
 * objects with their components wired together. Registration only hands the world two builder
 * functions under their template names; objects come into being when a builder is run. Each
 * builder makes the child objects, connects them to the widget that uses them and returns the
 * root. A part left unconnected here would be missing from every copy made.
 */
#include "app/features/settings/SettingsTemplates.h"

#include "app/features/displayname/VantaDisplayNameWidget.h"
#include "app/features/settings/VantaSettingsPopup.h"
#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/tooltips/TextTooltipWidget.h"
#include "app/shared/ui/tooltips/TooltipAnimator.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"

namespace Norvale::Features::Settings {
namespace {

using Application::SharedUI::CreateChild;
using Application::SharedUI::TextTooltipWidget;

// The tree is a root with Background and Bubble below it, and Text inside Bubble. The animator and
// the tooltip widget sit on the root.
std::shared_ptr<Scene::GameObject> BuildTooltip(Scene::World& world) {
    auto root = world.CreateUIObject(DisplayNameErrorTooltipTemplate);
    auto animator = root->AddComponent<Animation::Animator>();
    animator->SetController(Application::SharedUI::TooltipAnimatorController(0.25f));
    auto background = CreateChild(world, "Background", *root);
    auto bubble = CreateChild(world, "Bubble", *root);
    auto tooltip = root->AddComponent<TextTooltipWidget>();
    tooltip->SetAnimator(animator);
    tooltip->SetBackground(background->AddComponent<UI::Button>());
    // Passes the plain address of the bubble's transform, so the bubble must live as long as the
    // widget uses it; both belong to the same tree.
    tooltip->SetTooltipTransform(&bubble->Transform());
    tooltip->SetLabel(CreateChild(world, "Text", *bubble)->AddComponent<UI::RichText>());
    return root;
}

std::shared_ptr<Scene::GameObject> BuildPopup(
    Scene::World& world, const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
    auto root = world.CreateUIObject(SettingsPopupTemplate);
    auto avatarObject = CreateChild(world, "Avatar", *root);
    auto avatar = avatarObject->AddComponent<Application::SharedUI::VantaUserAvatarWidget>();
    // The image sits on the same object as the avatar widget, so the two share one place in the
    // layout.
    avatar->SetAvatarImage(avatarObject->AddComponent<UI::RawImage>());
    avatar->SetDefaultAvatars(avatars);

    auto nameObject = CreateChild(world, "DisplayName", *root);
    auto field = CreateChild(world, "Field", *nameObject)->AddComponent<UI::InputField>();
    auto change = CreateChild(world, "Change", *nameObject)->AddComponent<UI::Button>();
    auto name = nameObject->AddComponent<DisplayName::VantaDisplayNameWidget>();
    name->SetDisplayNameField(field);
    name->SetChangeButton(change);
    // Hands over the template's name, not a built tooltip, which is why the tooltip is registered
    // in the same world as the popup.
    name->SetErrorTooltip(DisplayNameErrorTooltipTemplate);

    // The popup component goes on the root and receives the avatar widget built above; the name
    // widget is not handed to it and works from its own field and button.
    auto popup = root->AddComponent<VantaSettingsPopup>();
    popup->SetAvatar(avatar);
    // Sound and Music are toggles because their handlers need the new state; the three below are
    // buttons that only report a click.
    popup->SetSoundButton(CreateChild(world, "Sound", *root)->AddComponent<UI::Toggle>());
    popup->SetMusicButton(CreateChild(world, "Music", *root)->AddComponent<UI::Toggle>());
    popup->SetSupportButton(CreateChild(world, "Support", *root)->AddComponent<UI::Button>());
    popup->SetTycButton(CreateChild(world, "Terms", *root)->AddComponent<UI::Button>());
    popup->SetCloseButton(CreateChild(world, "Close", *root)->AddComponent<UI::Button>());
    return root;
}

}  // namespace

void RegisterSettingsTemplates(Scene::World& world,
                               std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars) {
    // The tooltip builder needs nothing but the world, so the plain function is enough.
    world.RegisterTemplate(DisplayNameErrorTooltipTemplate, BuildTooltip);
    // The lambda keeps a share of the default avatars, so they stay alive while the template is
    // registered, and every popup built from it uses the same set.
    world.RegisterTemplate(SettingsPopupTemplate,
                           [avatars](Scene::World& scene) { return BuildPopup(scene, avatars); });
}

}  // namespace Norvale::Features::Settings
