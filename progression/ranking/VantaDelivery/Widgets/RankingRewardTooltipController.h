#pragma once
// A button that opens the shared reward tooltip at its own place with the reward and direction it
// holds (set in its template or by SetupReward).
//
//   controller->SetupReward(reward, TooltipDirection::Up);

#include "app/shared/ui/tooltips/TooltipDirection.h"
#include "core/maybe/Maybe.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "progression/ranking/Core/Domain/Season.h"

#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class RankingRewardTooltipController final : public Scene::Component {
  public:
    // Kept for the next click.
    void SetupReward(const Core::Domain::Reward& reward,
                     Application::SharedUI::TooltipDirection direction);
    void ShowTooltip();

    const Functional::Maybe::Maybe<Core::Domain::Reward>& Reward() const { return reward_; }
    Application::SharedUI::TooltipDirection Direction() const { return direction_; }
    void SetTriggerButton(std::shared_ptr<UI::Button> button) {
        triggerButton_ = std::move(button);
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<UI::Button> triggerButton_;
    Functional::Maybe::Maybe<Core::Domain::Reward> reward_;
    Application::SharedUI::TooltipDirection direction_ =
        Application::SharedUI::TooltipDirection::Up;
    Reactive::CompositeDisposable clicks_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
