/*
 * Builds the popup's object tree in code and hands the finished parts to the screen component.
 * Registration stores the builder under the template's name, the same text as the view id. The
 * order inside the builder matters: the parts must be complete before they are moved into the
 * component, and the component must exist before the stage buttons can refer to it.
 */
#include "progression/ranking/EndSeason/EndSeasonTemplate.h"

#include "app/shared/ui/TemplateParts.h"
#include "progression/ranking/EndSeason/VantaEndSeasonScreen.h"

#include <memory>
#include <string>

namespace Norvale::Features::EndSeason::VantaDelivery {
namespace {

using Application::SharedUI::CreateChild;
using Application::SharedUI::CreateChildWith;

std::shared_ptr<Scene::GameObject> BuildPopup(Scene::World& world) {
    auto root = world.CreateUIObject(EndSeasonPopupTemplate);
    VantaEndSeasonScreen::Parts parts;

    parts.StageShow = CreateChild(world, "StageShow", *root);
    parts.StageShowRewardSection = CreateChild(world, "RewardSection", *parts.StageShow);
    parts.ShowChest = CreateChildWith<UI::Image>(world, "Chest", *parts.StageShowRewardSection);
    parts.ContinueButton = CreateChildWith<UI::Button>(world, "Continue", *parts.StageShow);

    parts.StageClaim = CreateChild(world, "StageClaim", *root);
    parts.ClaimStageClosedChest =
        CreateChildWith<UI::Image>(world, "ClosedChest", *parts.StageClaim);
    parts.ClaimStageOpenChest = CreateChildWith<UI::Image>(world, "OpenChest", *parts.StageClaim);
    parts.BoosterAmount = CreateChildWith<UI::Label>(world, "Boosters", *parts.StageClaim);
    parts.CoinsContainer = CreateChild(world, "CoinsContainer", *parts.StageClaim);
    parts.CoinsAmount = CreateChildWith<UI::Label>(world, "Coins", *parts.CoinsContainer);
    parts.ClaimButton = CreateChildWith<UI::Button>(world, "Claim", *parts.StageClaim);

    parts.StagePromotion = CreateChild(world, "StagePromotion", *root);
    parts.StageRelegation = CreateChild(world, "StageRelegation", *root);
    parts.StageRemain = CreateChild(world, "StageRemain", *root);

    // The order fixes the indexes the screen uses for its pictures: 0 gives
    // "Ranking/ChestGoldClosed" and "Ranking/ChestGoldOpen", 2 the Bronze pair. Stone has no
    // chest.
    for (const char* tier : {"Gold", "Silver", "Bronze"}) {
        parts.ClosedChests.push_back(std::string("Ranking/Chest") + tier + "Closed");
        parts.OpenChests.push_back(std::string("Ranking/Chest") + tier + "Open");
    }
    // Copies of the three handles, taken before parts is moved from; the loop below still needs
    // them.
    const auto stages = {parts.StagePromotion, parts.StageRelegation, parts.StageRemain};
    auto popup = root->AddComponent<VantaEndSeasonScreen>();
    popup->SetParts(std::move(parts));
    // The buttons live under the object that holds the popup, so a strong handle in their
    // listeners would form a cycle and keep the popup alive.
    std::weak_ptr<VantaEndSeasonScreen> weak = popup;
    for (const auto& stage : stages) {
        // These buttons close the popup directly, without passing through the presenter.
        CreateChildWith<UI::Button>(world, "Close", *stage)->OnClick().AddListener([weak] {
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
