#pragma once
// The reward band of a seasonal ranking row. Its name is the logged form ("Silver").

#include <string_view>

namespace Norvale::Features::Ranking::Core::Domain {

enum class RankingTier { Gold = 0, Silver = 1, Bronze = 2, Stone = 3 };

// "Gold", "Silver", "Bronze" or "Stone"; "" for a number outside the enumeration.
constexpr std::string_view ToString(RankingTier tier) {
    switch (tier) {
        case RankingTier::Gold:
            return "Gold";
        case RankingTier::Silver:
            return "Silver";
        case RankingTier::Bronze:
            return "Bronze";
        case RankingTier::Stone:
            return "Stone";
    }
    return "";
}

}  // namespace Norvale::Features::Ranking::Core::Domain
