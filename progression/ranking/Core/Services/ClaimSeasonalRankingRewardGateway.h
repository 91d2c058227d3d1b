#pragma once

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

namespace Norvale::Features::Ranking::Core::Services {

class ClaimSeasonalRankingRewardGateway {
  public:
    virtual ~ClaimSeasonalRankingRewardGateway() = default;
    // One unit once the season's reward is collected on the server.
    virtual Reactive::Observable<Reactive::Unit> Claim() = 0;
};

}  // namespace Norvale::Features::Ranking::Core::Services
