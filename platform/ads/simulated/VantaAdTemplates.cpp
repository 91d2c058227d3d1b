/*
 * Builds the game object trees behind the simulated advertisements and registers the builders with
 * a world under three template names. The views' Instantiate methods ask the current world for
 * those names, so registration has to come first. Each builder puts a canvas and a view component
 * on the root, then fills the view's public fields with what it made, and the views reach their
 * buttons, animator and rectangle through those fields.
 */
#include "platform/ads/simulated/VantaAdTemplates.h"

#include "platform/ads/simulated/VantaEmbeddedScreenView.h"
#include "platform/ads/simulated/VantaFullScreenView.h"
#include "platform_if/animation/AnimatorController.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Canvas.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>

namespace Norvale::XAds::Scripts {
namespace {

std::shared_ptr<Scene::GameObject> Child(Scene::World& world, const std::string& name,
                                         Scene::GameObject& parent) {
    auto child = world.CreateUIObject(name);
    child->Transform().SetParent(&parent.Transform(), false);
    return child;
}

std::shared_ptr<UI::Button> LabelledButton(Scene::World& world, const std::string& name,
                                           Scene::GameObject& parent, const std::string& text) {
    auto object = Child(world, name, parent);
    object->AddComponent<UI::Image>();
    auto button = object->AddComponent<UI::Button>();
    Child(world, "Label", *object)->AddComponent<UI::Label>()->SetText(text);
    return button;
}

// Built once, on the first call, and then shared by both full-screen templates; it is const
// because a change would reach every view that uses it.
std::shared_ptr<const Animation::AnimatorController> FadeController() {
    static const auto controller = [] {
        auto fade = std::make_shared<Animation::AnimatorController>();
        fade->name = "VantaAdFade";
        for (const char* state : {"Hidden", "Shown"}) {
            Animation::AnimatorStateDefinition definition;
            definition.name = state;
            // Half a second, the same time VantaFullScreenView::Hide waits before it destroys the
            // object; change both together, or the fade-out is cut short or followed by a pause.
            definition.length = 0.5f;
            fade->states.push_back(definition);
        }
        fade->defaultState = "Hidden";
        for (const char* trigger : {FadeInTrigger, FadeOutTrigger}) {
            Animation::AnimatorParameter parameter;
            parameter.name = trigger;
            fade->parameters.push_back(parameter);
        }
        const auto when = [](const char* trigger) {
            Animation::AnimatorCondition condition;
            condition.parameter = trigger;
            return std::vector<Animation::AnimatorCondition>{condition};
        };
        // fadeIn leads to Shown and fadeOut to Hidden; the conditions must use the names the view
        // passes to SetTrigger.
        fade->transitions = {{"", "Shown", when(FadeInTrigger)},
                             {"", "Hidden", when(FadeOutTrigger)}};
        return std::shared_ptr<const Animation::AnimatorController>(std::move(fade));
    }();
    return controller;
}

std::shared_ptr<Scene::GameObject> BuildBanner(Scene::World& world) {
    auto root = world.CreateUIObject("VantaBanner");
    root->AddComponent<UI::Canvas>();
    auto view = root->AddComponent<VantaEmbeddedScreenView>();
    // The canvas owns the root's rectangle, so the strip is a child of its own.
    auto strip = Child(world, "Strip", *root);
    view->rectTransform = strip->GetRectTransform();
    // VantaEmbeddedScreenView::Instantiate stretches the anchors from 0 to 1 across, so a width
    // delta of 0 means the parent's full width; 150 is the height.
    view->rectTransform->SetSizeDelta({0, 150});
    view->button = LabelledButton(world, "Advertisement", *strip, "Simulated banner");
    return root;
}

std::shared_ptr<Scene::GameObject> BuildFullScreen(Scene::World& world, const std::string& name,
                                                   bool skippable) {
    auto root = world.CreateUIObject(name);
    root->AddComponent<UI::Canvas>();
    auto& rect = *root->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    auto view = root->AddComponent<VantaFullScreenView>();
    view->animator = root->AddComponent<Animation::Animator>();
    view->animator->SetController(FadeController());
    view->button = LabelledButton(world, "Advertisement", *root, name);
    view->closeButton = LabelledButton(world, "Close", *root, "X");
    // Otherwise skipButton stays null, a case VantaFullScreenView::OnSkip handles.
    if (skippable) view->skipButton = LabelledButton(world, "Skip", *root, "Skip");
    return root;
}

}  // namespace

void RegisterVantaAdTemplates(Scene::World& world) {
    world.RegisterTemplate(std::string(BannerTemplateName), BuildBanner);
    // The lambdas fix the name and the skip choice, because a template builder takes only the
    // world.
    world.RegisterTemplate(std::string(InterstitialTemplateName), [](Scene::World& w) {
        return BuildFullScreen(w, "VantaInterstitial", false);
    });
    world.RegisterTemplate(std::string(RewardedVideoTemplateName), [](Scene::World& w) {
        return BuildFullScreen(w, "VantaRewardedVideo", true);
    });
}

}  // namespace Norvale::XAds::Scripts
