/*
 * Maps a tier text to the domain enum. SeasonalRankingMapper uses it for rewards and positions
 * alike, so a single unknown tier rejects the whole reply.
 */
#include "progression/ranking/Infrastructure/TierMapper.h"

#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Features::Ranking::Infrastructure::TierMapper {

Core::Domain::RankingTier ToRankingTier(std::string_view text) {
    using Core::Domain::RankingTier;
    // The comparison is case-sensitive: "gold" matches nothing and reaches the throw.
    if (text == "GOLD") return RankingTier::Gold;
    if (text == "SILVER") return RankingTier::Silver;
    if (text == "BRONZE") return RankingTier::Bronze;
    if (text == "STONE") return RankingTier::Stone;
    throw System::ArgumentOutOfRangeException(
        "tier", "Ranking tier " + std::string(text) + " not recognized");
}

}  // namespace Norvale::Features::Ranking::Infrastructure::TierMapper
