/*
 * Describes how the pre-rater popup is put together and registers that builder under the popup's
 * template name. The root carries the popup component, and a panel below it holds two labels and
 * four buttons, each button being handed to the component as it is made. Labels are given
 * translation keys taken from the presenter, so the popup and the native dialog share their
 * wording.
 */
#include "progression/rater/RaterTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "progression/rater/PreRaterPopupPresenter.h"
#include "progression/rater/VantaPreRaterPopup.h"
#include "toolkit/translation/components/LocalizedText.h"

#include <memory>
#include <string>

namespace Norvale::Features::Rater {
namespace {

using Application::SharedUI::CreateChild;

void AddLabel(Scene::World& world, Scene::GameObject& parent, const std::string& name,
              const std::string& key) {
    auto label = CreateChild(world, name, parent);
    label->AddComponent<UI::RichText>();
    label->AddComponent<VantaTranslationClient::LocalizedRuneglass>()->SetTid(key);
}

std::shared_ptr<UI::Button> AddButton(Scene::World& world, Scene::GameObject& parent,
                                      const std::string& name, const std::string& key) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>();
    auto button = object->AddComponent<UI::Button>();
    // An empty key leaves the button without a label child, as CloseButton does.
    if (!key.empty()) AddLabel(world, *object, "Label", key);
    return button;
}

std::shared_ptr<Scene::GameObject> BuildPreRaterPopup(Scene::World& world) {
    using Presenter = PreRaterPopupPresenter;
    auto root = world.CreateUIObject(PreRaterPopupTemplate);
    auto popup = root->AddComponent<VantaPreRaterPopup>();
    auto panel = CreateChild(world, "Panel", *root);
    panel->AddComponent<UI::Image>();
    AddLabel(world, *panel, "Title", Presenter::TitleKey);
    AddLabel(world, *panel, "Message", Presenter::MessageKey);
    // The setters give the popup component its buttons directly, so it does not have to look them
    // up by object name.
    popup->SetLikeButton(AddButton(world, *panel, "LikeButton", Presenter::RateNowKey));
    popup->SetDislikeButton(AddButton(world, *panel, "DislikeButton", Presenter::RateLaterKey));
    popup->SetCloseButton(AddButton(world, *panel, "CloseButton", ""));
    popup->SetRemindMeLaterButton(
        AddButton(world, *panel, "RemindMeLaterButton", Presenter::NotNowKey));
    return root;
}

}  // namespace

void RegisterRaterTemplates(Scene::World& world) {
    // Only the builder is stored here; it has to be registered before the popup is first
    // instantiated.
    world.RegisterTemplate(PreRaterPopupTemplate, BuildPreRaterPopup);
}

}  // namespace Norvale::Features::Rater
