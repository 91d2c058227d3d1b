#include "progression/ranking/EndSeason/EndSeasonTemplate.h"

#include "app/shared/ui/TemplateParts.h"
#include "progression/ranking/EndSeason/VantaEndSeasonScreen.h"

#include <memory>
#include <string>

namespace Norvale::Features::EndSeason::VantaDelivery {
namespace {

using Application::SharedUI::CreateChild;

template <class T>
std::shared_ptr<T> Child(Scene::World& world, const std::string& name, Scene::GameObject& parent) {
    return CreateChild(world, name, parent)->AddComponent<T>();
}

std::shared_ptr<Scene::GameObject> BuildPopup(Scene::World& world) {
    auto root = world.CreateUIObject(EndSeasonPopupTemplate);
    VantaEndSeasonScreen::Parts parts;

    parts.StageShow = CreateChild(world, "StageShow", *root);
    parts.StageShowRewardSection = CreateChild(world, "RewardSection", *parts.StageShow);
    parts.ShowChest = Child<UI::Image>(world, "Chest", *parts.StageShowRewardSection);
    parts.ContinueButton = Child<UI::Button>(world, "Continue", *parts.StageShow);

    parts.StageClaim = CreateChild(world, "StageClaim", *root);
    parts.ClaimStageClosedChest = Child<UI::Image>(world, "ClosedChest", *parts.StageClaim);
    parts.ClaimStageOpenChest = Child<UI::Image>(world, "OpenChest", *parts.StageClaim);
    parts.BoosterAmount = Child<UI::Label>(world, "Boosters", *parts.StageClaim);
    parts.CoinsContainer = CreateChild(world, "CoinsContainer", *parts.StageClaim);
    parts.CoinsAmount = Child<UI::Label>(world, "Coins", *parts.CoinsContainer);
    parts.ClaimButton = Child<UI::Button>(world, "Claim", *parts.StageClaim);

    parts.StagePromotion = CreateChild(world, "StagePromotion", *root);
    parts.StageRelegation = CreateChild(world, "StageRelegation", *root);
    parts.StageRemain = CreateChild(world, "StageRemain", *root);

    for (const char* tier : {"Gold", "Silver", "Bronze"}) {
        parts.ClosedChests.push_back(std::string("Ranking/Chest") + tier + "Closed");
        parts.OpenChests.push_back(std::string("Ranking/Chest") + tier + "Open");
    }
    const auto stages = {parts.StagePromotion, parts.StageRelegation, parts.StageRemain};
    auto popup = root->AddComponent<VantaEndSeasonScreen>();
    popup->SetParts(std::move(parts));
    std::weak_ptr<VantaEndSeasonScreen> weak = popup;
    for (const auto& stage : stages) {
        Child<UI::Button>(world, "Close", *stage)->OnClick().AddListener([weak] {
            if (auto alive = weak.lock()) alive->Close();
        });
    }
    return root;
}

}  // namespace

void RegisterEndSeasonTemplate(Scene::World& world) {
    world.RegisterTemplate(EndSeasonPopupTemplate, BuildPopup);
}

}  // namespace Norvale::Features::EndSeason::VantaDelivery
