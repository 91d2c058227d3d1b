#pragma once
// The tooltip with a reward's right-answer boosters and coins, each as "x" and the amount ("x0"
// on both without a reward). Shared by the ranking rows and the mission widget (view id
// "RankingRewardTooltip").

#include "app/shared/ui/tooltips/TooltipWidget.h"
#include "core/maybe/Maybe.h"
#include "platform_if/ui/Text.h"
#include "progression/ranking/Core/Domain/Season.h"

#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class RankingRewardTooltip final : public Application::SharedUI::TooltipWidget {
  public:
    using TooltipWidget::Show;
    // Sets both labels, then shows the tooltip at `parent` opening towards `direction`.
    void Show(Scene::Transform& parent, Application::SharedUI::TooltipDirection direction,
              const Functional::Maybe::Maybe<Core::Domain::Reward>& reward);

    void SetBoosterCountLabel(std::shared_ptr<UI::Label> label) {
        boosterCountLabel_ = std::move(label);
    }
    void SetCoinsCountLabel(std::shared_ptr<UI::Label> label) {
        coinsCountLabel_ = std::move(label);
    }

  private:
    std::shared_ptr<UI::Label> boosterCountLabel_;
    std::shared_ptr<UI::Label> coinsCountLabel_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
