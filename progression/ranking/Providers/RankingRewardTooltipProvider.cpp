/*
 * Looks the tooltip up by its view id, so callers that ask again while it lives share one instance
 * instead of making more.
 */
#include "progression/ranking/Providers/RankingRewardTooltipProvider.h"

#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Ranking::Providers::RankingRewardTooltipProvider {

std::shared_ptr<VantaDelivery::Widgets::RankingRewardTooltip> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<
        VantaDelivery::Widgets::RankingRewardTooltip>(ViewId);
}

}  // namespace Norvale::Features::Ranking::Providers::RankingRewardTooltipProvider
