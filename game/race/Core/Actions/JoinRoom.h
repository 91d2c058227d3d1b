#pragma once
// The dashboard's play: synchronises the server clock, then joins a race room. The caller gets
// the unit once the connection is being opened; when the clock synchronisation fails or ends
// without a value, no connection is opened and the caller gets that outcome.

#include "app/di/Constructors.h"
#include "app/shared/clock/SynchronizeServerClock.h"
#include "game/race/Core/Services/GameplayService.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Gameplay::Core::Actions {

class JoinRoom {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Application::SynchronizeServerClock, Services::GameplayService>>;

    JoinRoom(std::shared_ptr<Application::SynchronizeServerClock> synchronizeServerClock,
             std::shared_ptr<Services::GameplayService> gameplayService);
    virtual ~JoinRoom() = default;

    virtual Reactive::Observable<Reactive::Unit> Execute();

  private:
    const std::shared_ptr<Application::SynchronizeServerClock> synchronizeServerClock_;
    const std::shared_ptr<Services::GameplayService> gameplayService_;
};

}  // namespace Norvale::Features::Gameplay::Core::Actions
