#pragma once
// The fixed coins the end of a season pays for a tier: the reward claim deposits them and the
// season's reward table shows them.

#include "progression/ranking/Core/Domain/RankingTier.h"

#include <cstdint>

namespace Norvale::Features::Ranking::Core::Domain {

// 300 for Gold, 150 for Silver, 50 for Bronze, 0 for any other tier.
constexpr std::int64_t CoinsForEndingSeason(RankingTier tier) {
    switch (tier) {
        case RankingTier::Gold:
            return 300;
        case RankingTier::Silver:
            return 150;
        case RankingTier::Bronze:
            return 50;
        default:
            return 0;
    }
}

}  // namespace Norvale::Features::Ranking::Core::Domain
