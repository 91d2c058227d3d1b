#pragma once
// The ranking status reply turned into a SeasonalRanking. Every fault of the reply (not JSON,
// wrong kinds, unknown status or tier, a missing array, object or tier reward list, two rewards
// for one tier) throws, so the caller keeps what it had.

#include "progression/ranking/Core/Domain/SeasonalRanking.h"
#include "progression/ranking/Infrastructure/Messages/SeasonalRankingDTO.h"

#include <string_view>

namespace Norvale::Features::Ranking::Infrastructure::SeasonalRankingMapper {

Core::Domain::SeasonStatus ToSeasonStatus(const Functional::Maybe::Maybe<std::string>& text);

Core::Domain::SeasonalRankingPtr ToDomain(const Messages::SeasonalRankingDTO& dto);

Core::Domain::SeasonalRankingPtr FromReplyText(std::string_view body);

}  // namespace Norvale::Features::Ranking::Infrastructure::SeasonalRankingMapper
