#pragma once
// Fills the waiting room while it is shown: the player at once, the opponents of every room
// status, the back button after 12 s; on the countdown it logs how long the player waited and
// starts the screen's hand-over to the race. The back button abandons the room.
//
// Built once per overlay object, which owns it: Present on the screen's OnEnabled, Dispose on
// OnDisabled, Cancel on OnCancel. Main thread only.

#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/utils/DelayedExecutor.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Services/GameplayService.h"
#include "game/room/RoomScreen.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/time/WallClock.h"

#include <chrono>
#include <memory>

namespace Norvale::Features::Room {

class RoomScreenPresenter {
  public:
    static constexpr std::chrono::seconds BackButtonDelay{12};
    static constexpr const char* RoomMatchEvent = "room_match";
    static constexpr const char* CountdownMetricEvent = "countdown";
    static constexpr const char* WaitedTimeProperty = "time";

    // `screen` owns the presenter, so it outlives it.
    RoomScreenPresenter(RoomScreen& screen,
                        std::shared_ptr<Application::ApplicationEventBus> eventBus,
                        std::shared_ptr<Application::UserProvider> userProvider,
                        std::shared_ptr<Metrics::MetricsService> metricsService,
                        std::shared_ptr<Gameplay::Core::Services::GameplayService> gameplayService,
                        std::shared_ptr<Application::DelayedExecutor> delayedExecutor);
    ~RoomScreenPresenter();
    RoomScreenPresenter(const RoomScreenPresenter&) = delete;
    RoomScreenPresenter& operator=(const RoomScreenPresenter&) = delete;

    void Present();
    // The status's players other than the current user, in its order, fill the opponent slots
    // from the first; slots beyond them keep what they showed. Opponents beyond the last slot
    // are not shown.
    void UpdateRoom(const Gameplay::Core::Domain::Events::RoomStatusEvent& roomStatus);
    void StartCountdown(const Gameplay::Core::Domain::Events::CountdownEvent& countdown);
    void OnGameDisconnected();
    // Abandons the room, then "ReturnToHome", then the home screen as the only screen.
    void Cancel();
    // Ends the subscriptions and the pending back button.
    void Dispose();

  private:
    void Clean();
    void TagWaitedTime();

    RoomScreen& screen_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::UserProvider> userProvider_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::shared_ptr<Gameplay::Core::Services::GameplayService> gameplayService_;
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor_;
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Platform::LocalDateTime presentTimeStamp_{};
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Room
