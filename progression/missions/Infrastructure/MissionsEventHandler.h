#pragma once
// Reports every won race to the missions platform, from StartListening until the handler goes.
// The report has no error handler: a failure reaches the host's unhandled errors and that race is
// not counted.

#include "app/di/Constructors.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "platform_if/rx/Disposable.h"
#include "progression/missions/Core/Actions/MissionActions.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Missions::Infrastructure {

class MissionsEventHandler final {
  public:
    using Constructors = std::tuple<Application::Ctor<Application::ApplicationEventBus,
                                                      Core::Actions::IncreaseMissionProgress>>;
    MissionsEventHandler(std::shared_ptr<Application::ApplicationEventBus> eventBus,
                         std::shared_ptr<Core::Actions::IncreaseMissionProgress> increaseProgress);
    ~MissionsEventHandler();
    MissionsEventHandler(const MissionsEventHandler&) = delete;
    MissionsEventHandler& operator=(const MissionsEventHandler&) = delete;

    // Listens to "GameEndedEvent"; a second call changes nothing.
    void StartListening();

  private:
    void IncreaseProgressIfWon(const Gameplay::Core::Domain::Events::GameEndedEvent& gameEnded);

    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Core::Actions::IncreaseMissionProgress> increaseProgress_;
    Reactive::DisposablePtr listening_;
};

}  // namespace Norvale::Features::Missions::Infrastructure
