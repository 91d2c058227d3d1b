/*
 * Builds the view trees of the lives feature in code: the out-of-lives popup, its tooltip for when
 * no video is available, and the small lives display. The first two are registered as templates
 * and built by name, while the display is added straight to a given parent. In each tree the child
 * parts are made first and then handed to the component that drives them.
 */
#include "economy/lives/LivesTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "app/shared/ui/tooltips/TextTooltipWidget.h"
#include "app/shared/ui/tooltips/TooltipAnimator.h"
#include "economy/lives/VantaOutOfLivesPopup.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "toolkit/translation/components/LocalizedText.h"

#include <string>

namespace Norvale::Features::Lives {
namespace {

using Application::SharedUI::CreateChild;

constexpr float TooltipCloseSeconds = 0.25f;

// Puts the text and its translation component on the same object and passes the key to the latter.
// The text is returned for callers that must hand it on; the popup's title and button label ignore
// it.
std::shared_ptr<UI::RichText> TranslatedLabel(Scene::World& world, Scene::GameObject& parent,
                                              const std::string& name, const std::string& key) {
    auto object = CreateChild(world, name, parent);
    auto label = object->AddComponent<UI::RichText>();
    object->AddComponent<VantaTranslationClient::LocalizedRuneglass>()->SetTid(key);
    return label;
}

std::shared_ptr<Scene::GameObject> BuildNoVideoTooltip(Scene::World& world) {
    auto root = world.CreateUIObject(NoVideoTooltipTemplate);
    auto animator = root->AddComponent<Animation::Animator>();
    animator->SetController(Application::SharedUI::TooltipAnimatorController(TooltipCloseSeconds));
    // Background and bubble are siblings under the root, so the button covers the background
    // object and the bubble can be given to the tooltip as its own transform.
    auto background = CreateChild(world, "Background", *root);
    auto bubble = CreateChild(world, "Bubble", *root);
    bubble->AddComponent<UI::Image>();
    auto tooltip = root->AddComponent<Application::SharedUI::TextTooltipWidget>();
    tooltip->SetAnimator(animator);
    tooltip->SetBackground(background->AddComponent<UI::Button>());
    tooltip->SetTooltipTransform(&bubble->Transform());
    tooltip->SetLabel(TranslatedLabel(world, *bubble, "Message", "no_video_available"));
    return root;
}

std::shared_ptr<Scene::GameObject> BuildOutOfLivesPopup(Scene::World& world) {
    auto root = world.CreateUIObject(OutOfLivesPopupTemplate);
    auto panel = CreateChild(world, "Panel", *root);
    panel->AddComponent<UI::Image>();
    TranslatedLabel(world, *panel, "Title", "out_of_lives");
    // Created without a translation key, unlike the title, because the popup component receives
    // this text itself.
    auto countdown = CreateChild(world, "Countdown", *panel)->AddComponent<UI::RichText>();
    auto watchAd = CreateChild(world, "WatchAdButton", *panel);
    watchAd->AddComponent<UI::Image>()->SetSprite("button_video");
    TranslatedLabel(world, *watchAd, "Label", "watch_video_lives");
    // Added last because its constructor takes the countdown and the button. The tooltip is passed
    // by template name, not as an object, so that name must match the one registered below.
    root->AddComponent<VantaOutOfLivesPopup>(countdown, watchAd->AddComponent<UI::Button>(),
                                             NoVideoTooltipTemplate);
    return root;
}

}  // namespace

// Registers both templates together, since the popup refers to the tooltip by name.
void RegisterLivesTemplates(Scene::World& world) {
    world.RegisterTemplate(OutOfLivesPopupTemplate, BuildOutOfLivesPopup);
    world.RegisterTemplate(NoVideoTooltipTemplate, BuildNoVideoTooltip);
}

// Returns the widget component rather than its object; the new object hangs under the given
// parent.
std::shared_ptr<VantaLivesWidget> AddLivesWidget(Scene::World& world, Scene::GameObject& parent) {
    auto root = CreateChild(world, "Lives", parent);
    root->AddComponent<UI::Image>()->SetSprite("lives_heart");
    auto bar = CreateChild(world, "Bar", *root)->AddComponent<UI::Image>();
    // A filled image with a horizontal fill can show part of its width, which is what lets it
    // serve as a progress bar.
    bar->SetImageType(UI::Image::Type::Filled);
    bar->SetFillMethod(UI::Image::FillMethod::Horizontal);
    auto label = CreateChild(world, "Label", *root)->AddComponent<UI::RichText>();
    return root->AddComponent<VantaLivesWidget>(label, bar);
}

}  // namespace Norvale::Features::Lives
