/*
 * Builds the object trees of the reward popup and the mission widget in code. The popup is
 * registered by name together with its builder, while the widget is added directly under a parent
 * the caller supplies. Both follow one pattern: create the children, collect their components in a
 * Parts struct and hand it to the view.
 */
#include "progression/missions/VantaDelivery/MissionsTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "progression/missions/VantaDelivery/VantaMissionsRewardPopup.h"

#include <string>
#include <utility>

namespace Norvale::Features::Missions::VantaDelivery {
namespace {

using Application::SharedUI::CreateChild;

template <class T>
std::shared_ptr<T> Child(Scene::World& world, const std::string& name, Scene::GameObject& parent) {
    return CreateChild(world, name, parent)->AddComponent<T>();
}

// Puts an image and a button on one object and returns the button; a caller that needs the object
// itself goes through GameObject(), as the reward tooltip does.
std::shared_ptr<UI::Button> ImageButton(Scene::World& world, const std::string& name,
                                        Scene::GameObject& parent) {
    auto object = CreateChild(world, name, parent);
    object->AddComponent<UI::Image>();
    return object->AddComponent<UI::Button>();
}

std::shared_ptr<Scene::GameObject> BuildPopup(Scene::World& world) {
    auto root = world.CreateUIObject(MissionRewardPopupTemplate);
    auto popup = root->AddComponent<VantaMissionsRewardPopup>();
    VantaMissionsRewardPopup::Parts parts;
    parts.CoinsCountText = Child<UI::RichText>(world, "Coins", *root);
    parts.BoosterCountText = Child<UI::RichText>(world, "Boosters", *root);
    parts.ClaimButton = ImageButton(world, "Claim", *root);
    // Awake subscribes to the claim button only if it is already set, so parts handed over later
    // would leave clicks unheard.
    popup->SetParts(std::move(parts));
    return root;
}

}  // namespace

void RegisterMissionsTemplates(Scene::World& world) {
    world.RegisterTemplate(MissionRewardPopupTemplate, BuildPopup);
}

std::shared_ptr<VantaMissionWidget> AddMissionWidget(Scene::World& world,
                                                     Scene::GameObject& parent) {
    auto root = CreateChild(world, "MissionWidget", parent);
    VantaMissionWidget::Parts parts;
    parts.Animator = root->AddComponent<Animation::Animator>();
    parts.ProgressBar = Child<UI::Image>(world, "ProgressBar", *root);
    // The widget moves this bar by its fill amount alone, hence a filled image that grows
    // horizontally.
    parts.ProgressBar->SetImageType(UI::Image::Type::Filled);
    parts.ProgressBar->SetFillMethod(UI::Image::FillMethod::Horizontal);
    parts.ProgressText = Child<UI::RichText>(world, "ProgressText", *root);
    parts.TimeLeftText = Child<UI::RichText>(world, "TimeLeft", *root);
    parts.ClaimButton = ImageButton(world, "Claim", *root);
    auto reward = ImageButton(world, "Reward", *root);
    parts.TooltipController =
        reward->GameObject()
            ->AddComponent<Ranking::VantaDelivery::Widgets::RankingRewardTooltipController>();
    parts.TooltipController->SetTriggerButton(reward);
    auto widget = root->AddComponent<VantaMissionWidget>();
    widget->SetParts(std::move(parts));
    return widget;
}

}  // namespace Norvale::Features::Missions::VantaDelivery
