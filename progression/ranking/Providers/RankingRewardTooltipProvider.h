#pragma once
// The one reward tooltip, from the view cache (view id "RankingRewardTooltip").

#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltip.h"

#include <memory>

namespace Norvale::Features::Ranking::Providers::RankingRewardTooltipProvider {

inline constexpr const char* ViewId = "RankingRewardTooltip";

std::shared_ptr<VantaDelivery::Widgets::RankingRewardTooltip> View();

}  // namespace Norvale::Features::Ranking::Providers::RankingRewardTooltipProvider
