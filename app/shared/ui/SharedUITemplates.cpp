/*
 * Builds the object trees of the shared loader and popup in code. RegisterSharedUITemplates hands
 * the world one builder per name, and each builder creates a root, hangs its children below it,
 * attaches the components and returns the root. The builders keep nothing, so each run gives a
 * separate tree.
 */
#include "app/shared/ui/SharedUITemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/loader/SpinnerLoaderView.h"
#include "app/shared/ui/popups/VantaGenericPopup.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Canvas.h"
#include "platform_if/ui/CanvasGroup.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "toolkit/ui/SceneObjectExtensions.h"
#include "toolkit/ui/components/Rotator.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {
namespace {

std::shared_ptr<Scene::GameObject> BuildSpinner(Scene::World& world) {
    auto root = world.CreateUIObject(SpinnerLoaderViewTemplate);
    root->AddComponent<UI::Canvas>();
    root->AddComponent<UI::CanvasGroup>();
    auto backdrop = CreateChild(world, "Backdrop", *root);
    SceneObjectExtensions::Stretch(*backdrop);
    // Black at half opacity, so the screen behind stays visible but dimmed.
    backdrop->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.5f});
    auto spinner = CreateChild(world, "Spinner", *root);
    spinner->AddComponent<UI::Image>();
    auto rotator = spinner->AddComponent<Components::Rotator>();
    // Turns about the z axis alone, which keeps the picture flat to the screen; the sign sets the
    // direction.
    rotator->SetRotationVector({0, 0, -1});
    rotator->SetRotationSpeed(6);
    // Attached last, when the canvas, the group and both children already exist.
    root->AddComponent<SpinnerLoaderView>();
    return root;
}

std::shared_ptr<Scene::GameObject> BuildGenericPopup(Scene::World& world) {
    auto root = world.CreateUIObject(GenericPopupTemplate);
    // Attached first, unlike the spinner's view, because the parts are handed to it through its
    // setters as they are made.
    auto popup = root->AddComponent<VantaGenericPopup>();
    auto panel = CreateChild(world, "Panel", *root);
    panel->AddComponent<UI::Image>();
    popup->SetTitleText(CreateChild(world, "Title", *panel)->AddComponent<UI::RichText>());
    popup->SetDescriptionText(
        CreateChild(world, "Description", *panel)->AddComponent<UI::RichText>());
    // The button object is kept in a variable because it takes two components: the image that
    // draws it and the button given to the popup.
    auto accept = CreateChild(world, "AcceptButton", *panel);
    accept->AddComponent<UI::Image>();
    popup->SetAcceptButton(accept->AddComponent<UI::Button>());
    return root;
}

}  // namespace

void RegisterSharedUITemplates(Scene::World& world) {
    // The same constant names the root inside the builder, so the template's key and its object's
    // name stay equal.
    world.RegisterTemplate(SpinnerLoaderViewTemplate, BuildSpinner);
    world.RegisterTemplate(GenericPopupTemplate, BuildGenericPopup);
}

}  // namespace Norvale::Application::SharedUI
