#pragma once
// Sets the server clock from the server's answer, taken as the time at the moment it is
// processed (travel time is not corrected). A failed request leaves the clock as it was and
// yields nothing (the gateway has reported it).

#include "app/di/Constructors.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/clock/ServerTimeGateway.h"
#include "platform_if/rx/Unit.h"

#include <memory>
#include <tuple>

namespace Norvale::Application {

class SynchronizeServerClock {
  public:
    using Constructors = std::tuple<Ctor<ServerClockService, ServerTimeGateway>>;
    SynchronizeServerClock(std::shared_ptr<ServerClockService> serverClock,
                           std::shared_ptr<ServerTimeGateway> serverTimeGateway);
    virtual ~SynchronizeServerClock() = default;

    // One unit value once the clock is set.
    virtual Reactive::Observable<Reactive::Unit> Execute();

  private:
    std::shared_ptr<ServerClockService> serverClock_;
    std::shared_ptr<ServerTimeGateway> serverTimeGateway_;
};

}  // namespace Norvale::Application
