#pragma once
// One fetched ranking table. Immutable and shared by handle between the cache and its readers.

#include "progression/ranking/Core/Domain/RankingPosition.h"
#include "progression/ranking/Core/Domain/Season.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvale::Features::Ranking::Core::Domain {

class SeasonalRanking {
  public:
    SeasonalRanking(Domain::Season season, std::vector<RankingPosition> positions)
        : season_(std::move(season)), positions_(std::move(positions)) {}

    const Domain::Season& Season() const { return season_; }
    // In ascending Position.
    const std::vector<RankingPosition>& RankingPositions() const { return positions_; }

  private:
    Domain::Season season_;
    std::vector<RankingPosition> positions_;
};

using SeasonalRankingPtr = std::shared_ptr<const SeasonalRanking>;

}  // namespace Norvale::Features::Ranking::Core::Domain
