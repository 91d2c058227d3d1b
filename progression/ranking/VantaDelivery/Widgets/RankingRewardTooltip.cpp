#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltip.h"

#include "platform_if/runtime/FalseWarnings.h"

#include <string>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

void RankingRewardTooltip::Show(Scene::Transform& parent,
                                Application::SharedUI::TooltipDirection direction,
                                const Functional::Maybe::Maybe<Core::Domain::Reward>& reward) {
    const auto shown = reward.OrElse(Core::Domain::Reward{});
    // GCC 12 at -O3 takes the inlined copies of these concatenations for overlapping ones (a false
    // -Wrestrict): the literal and the new string are distinct.
    NORVALE_FALSE_GCC_WARNING_BEGIN("-Wrestrict")
    if (boosterCountLabel_ != nullptr) {
        boosterCountLabel_->SetText("x" + std::to_string(shown.RightAnswerAmount));
    }
    if (coinsCountLabel_ != nullptr) {
        coinsCountLabel_->SetText("x" + std::to_string(shown.CoinsAmount));
    }
    NORVALE_FALSE_GCC_WARNING_END
    TooltipWidget::Show(parent, direction);
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
