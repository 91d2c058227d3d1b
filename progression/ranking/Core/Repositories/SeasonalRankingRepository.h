/*
 * Contract of the ranking cache: Get answers with a Maybe, so a reader has to handle the case
 * where no ranking is held.
 */
#pragma once

#include "core/maybe/Maybe.h"
#include "progression/ranking/Core/Domain/SeasonalRanking.h"

namespace Norvale::Features::Ranking::Core::Repositories {

class SeasonalRankingRepository {
  public:
    virtual ~SeasonalRankingRepository() = default;
    virtual Functional::Maybe::Maybe<Domain::SeasonalRankingPtr> Get() const = 0;
    virtual void Put(Domain::SeasonalRankingPtr ranking) = 0;
};

}  // namespace Norvale::Features::Ranking::Core::Repositories
