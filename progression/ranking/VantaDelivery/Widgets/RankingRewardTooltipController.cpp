/*
 * Stores a reward and a direction, and hands both to the shared tooltip when the trigger button is
 * clicked. SetupReward touches nothing on screen, so it works before or after Awake, and a tooltip
 * already open is not updated by it.
 */
#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltipController.h"

#include "core/rx/ButtonExtensions.h"
#include "progression/ranking/Providers/RankingRewardTooltipProvider.h"

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

void RankingRewardTooltipController::SetupReward(
    const Core::Domain::Reward& reward, Application::SharedUI::TooltipDirection direction) {
    reward_ = Functional::Maybe::ToMaybe(reward);
    direction_ = direction;
}

void RankingRewardTooltipController::ShowTooltip() {
    const auto tooltip = Providers::RankingRewardTooltipProvider::View();
    // Before any reward is set reward_ is Nothing and is passed on as such; the tooltip then shows
    // "x0" on both labels.
    if (tooltip != nullptr) tooltip->Show(Transform(), direction_, reward_);
}

void RankingRewardTooltipController::Awake() {
    if (triggerButton_ == nullptr) return;
    std::weak_ptr<RankingRewardTooltipController> weak =
        std::static_pointer_cast<RankingRewardTooltipController>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(triggerButton_)
                    .Subscribe([weak](Reactive::Unit) {
                        if (auto self = weak.lock()) self->ShowTooltip();
                    }));
}

void RankingRewardTooltipController::OnDestroy() {
    clicks_.Clear();
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
