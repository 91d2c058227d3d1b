#pragma once
// Moves the ranking list to the player's new place after a race; the list presenter implements
// it.
//
//   updater->UpdatePlayerPosition().Subscribe([](Reactive::Unit) { /* list filled */ });

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

namespace Norvale::Features::Ranking::Core::Domain {

class RankingPositionUpdater {
  public:
    virtual ~RankingPositionUpdater() = default;
    // Fetches the ranking anew (replacing the cache), fills the list from it and yields one unit;
    // the scroll to the player's row goes on afterwards. A failed fetch is reported by the fetch
    // and the stream ends without a value. Nothing happens before the subscription.
    virtual Reactive::Observable<Reactive::Unit> UpdatePlayerPosition() = 0;
};

}  // namespace Norvale::Features::Ranking::Core::Domain
