/*
 * Turns the gateway's answer into an update of the shared server clock, then signals completion of
 * that step with a unit.
 */
#include "app/shared/clock/SynchronizeServerClock.h"

namespace Norvale::Application {

SynchronizeServerClock::SynchronizeServerClock(std::shared_ptr<ServerClockService> serverClock,
                                               std::shared_ptr<ServerTimeGateway> serverTimeGateway)
    : serverClock_(std::move(serverClock)), serverTimeGateway_(std::move(serverTimeGateway)) {}

Reactive::Observable<Reactive::Unit> SynchronizeServerClock::Execute() {
    // The lambda holds the clock itself, not `this`, so the stream does not depend on this
    // object's lifetime.
    return serverTimeGateway_->GetServerTimeMillis().Select(
        [serverClock = serverClock_](std::int64_t millis) {
            serverClock->SetServerMillis(millis);
            return Reactive::Unit{};
        });
}

}  // namespace Norvale::Application
