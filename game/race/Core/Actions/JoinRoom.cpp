/*
 * Chains the room join onto the clock synchronisation, so the join runs when the synchronisation
 * delivers its unit.
 */
#include "game/race/Core/Actions/JoinRoom.h"

#include <utility>

namespace Norvale::Features::Gameplay::Core::Actions {

JoinRoom::JoinRoom(std::shared_ptr<Application::SynchronizeServerClock> synchronizeServerClock,
                   std::shared_ptr<Services::GameplayService> gameplayService)
    : synchronizeServerClock_(std::move(synchronizeServerClock)),
      gameplayService_(std::move(gameplayService)) {}

Reactive::Observable<Reactive::Unit> JoinRoom::Execute() {
    // The lambda owns a handle to the service and does not capture this, so the stream may outlive
    // the action.
    return synchronizeServerClock_->Execute().Select(
        [gameplayService = gameplayService_](const Reactive::Unit& unit) {
            gameplayService->JoinRoom();
            return unit;
        });
}

}  // namespace Norvale::Features::Gameplay::Core::Actions
