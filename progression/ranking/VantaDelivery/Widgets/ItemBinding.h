#pragma once
// Which row template the ranking list draws a tier's rows from.

#include "progression/ranking/Core/Domain/RankingTier.h"

#include <string>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

struct ItemBinding {
    Core::Domain::RankingTier Tier = Core::Domain::RankingTier::Gold;
    // A stored template whose root carries a RankingItemView.
    std::string ItemTemplate;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
