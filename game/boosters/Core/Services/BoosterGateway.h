#pragma once
// The game back-end's booster calls. Each stream sends its request when subscribed; a failure is
// reported with the error popup and the stream then ends without a value.

#include "game/boosters/Core/Domain/BoosterInfo.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <cstdint>

namespace Norvale::Features::Boosters::Core::Services {

class BoosterGateway {
  public:
    virtual ~BoosterGateway() = default;

    // `gameId` is the race's connection id.
    virtual Reactive::Observable<Domain::BoosterInfo> GetBoosterInfo(std::int64_t gameId) = 0;
    // Pays the boost of a game for a watched rewarded video.
    virtual Reactive::Observable<Reactive::Unit> ClaimBooster(std::int64_t gameId) = 0;
    // Adds right-answer boosters to the player's server inventory.
    virtual Reactive::Observable<Reactive::Unit> DepositBoosters(std::int32_t amount) = 0;
};

}  // namespace Norvale::Features::Boosters::Core::Services
