#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltip.h"

#include <string>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

void RankingRewardTooltip::Show(Scene::Transform& parent,
                                Application::SharedUI::TooltipDirection direction,
                                const Functional::Maybe::Maybe<Core::Domain::Reward>& reward) {
    const auto shown = reward.OrElse(Core::Domain::Reward{});
    if (boosterCountLabel_ != nullptr) {
        boosterCountLabel_->SetText("x" + std::to_string(shown.RightAnswerAmount));
    }
    if (coinsCountLabel_ != nullptr) {
        coinsCountLabel_->SetText("x" + std::to_string(shown.CoinsAmount));
    }
    TooltipWidget::Show(parent, direction);
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
