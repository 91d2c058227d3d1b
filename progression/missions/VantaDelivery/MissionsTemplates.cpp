#include "progression/missions/VantaDelivery/MissionsTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "progression/missions/VantaDelivery/VantaMissionsRewardPopup.h"

#include <string>
#include <utility>

namespace Norvale::Features::Missions::VantaDelivery {
namespace {

using Application::SharedUI::CreateChild;
using Application::SharedUI::CreateChildWith;
using Application::SharedUI::CreateImageButton;

std::shared_ptr<Scene::GameObject> BuildPopup(Scene::World& world) {
    auto root = world.CreateUIObject(MissionRewardPopupTemplate);
    auto popup = root->AddComponent<VantaMissionsRewardPopup>();
    VantaMissionsRewardPopup::Parts parts;
    parts.CoinsCountText = CreateChildWith<UI::RichText>(world, "Coins", *root);
    parts.BoosterCountText = CreateChildWith<UI::RichText>(world, "Boosters", *root);
    parts.ClaimButton = CreateImageButton(world, "Claim", *root);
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
    parts.ProgressBar = CreateChildWith<UI::Image>(world, "ProgressBar", *root);
    parts.ProgressBar->SetImageType(UI::Image::Type::Filled);
    parts.ProgressBar->SetFillMethod(UI::Image::FillMethod::Horizontal);
    parts.ProgressText = CreateChildWith<UI::RichText>(world, "ProgressText", *root);
    parts.TimeLeftText = CreateChildWith<UI::RichText>(world, "TimeLeft", *root);
    parts.ClaimButton = CreateImageButton(world, "Claim", *root);
    auto reward = CreateImageButton(world, "Reward", *root);
    parts.TooltipController =
        reward->GameObject()
            ->AddComponent<Ranking::VantaDelivery::Widgets::RankingRewardTooltipController>();
    parts.TooltipController->SetTriggerButton(reward);
    auto widget = root->AddComponent<VantaMissionWidget>();
    widget->SetParts(std::move(parts));
    return widget;
}

}  // namespace Norvale::Features::Missions::VantaDelivery
