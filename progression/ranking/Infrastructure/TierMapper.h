#pragma once
// The server's tier names, compared exactly: "GOLD", "SILVER", "BRONZE", "STONE".

#include "progression/ranking/Core/Domain/RankingTier.h"

#include <string_view>

namespace Norvale::Features::Ranking::Infrastructure::TierMapper {

// System::ArgumentOutOfRangeException carrying the text for any other one.
Core::Domain::RankingTier ToRankingTier(std::string_view text);

}  // namespace Norvale::Features::Ranking::Infrastructure::TierMapper
