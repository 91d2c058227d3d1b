#pragma once

#include "platform_if/rx/Observable.h"
#include "progression/ranking/Core/Domain/SeasonalRanking.h"

namespace Norvale::Features::Ranking::Core::Services {

class SeasonalRankingGateway {
  public:
    virtual ~SeasonalRankingGateway() = default;
    // One ranking per subscription; the request goes out when subscribed.
    virtual Reactive::Observable<Domain::SeasonalRankingPtr> GetSeasonalRanking() = 0;
};

}  // namespace Norvale::Features::Ranking::Core::Services
