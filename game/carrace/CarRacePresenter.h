#pragma once
// Turns the race events of the application bus into the choreography of the car race: the
// player's car drives into the lane of the tapped answer; after each question's result the
// survivors gather in the right answer's lane and drive ahead, the eliminated opponents drive
// into the wrong lanes and crash, a right answer collects the coin and the track speeds up.
//
// It subscribes when made and listens for as long as it lives. The timed steps of a result run
// through the DelayedExecutor and nothing cancels them; a step still pending when the presenter
// goes does nothing. Main thread only.
//
//   presenter_ = std::make_unique<CarRacePresenter>(*this, bus, userProvider, delayedExecutor);
//
// - The race scene owns it and is its `CarRaceView`. Lanes are answer id - 1; margins are
//   `LeftMarginDistance::None/Medium/Large`; easings arrive as `Utilities::Rx::Easing` holding one
//   of `Easings::SineInOut`, `SineIn`, `BackIn`.
// - Tests of the choreography drive the bus on a `Host::ScopedFrameLoop` and compare the lines of
//   `Testing::RecordingCarRaceView` (`testing/RecordingCarRaceView.h`: "2250 MoveCarAhead A 6
//   BackIn 2200", milliseconds of the main-thread clock); `Testing::FixedUserProvider` is the
//   player.

#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/utils/DelayedExecutor.h"
#include "app/shared/values/User.h"
#include "core/maybe/Maybe.h"
#include "game/carrace/CarRaceView.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {

class CarRacePresenter {
  public:
    // Seconds.
    static constexpr float TimeForPlayerMoveOnSelect = 1.0f;
    static constexpr float TimeForOpponentsToAppear = 2.25f;
    static constexpr float TimeForOpponentsToMoveAhead = 6.0f;
    static constexpr float TimeToPlayNextRoundSound = 6.5f;
    static constexpr float TimeToStartIncreasingTrackSpeed = 7.0f;

    // The view must outlive the presenter.
    CarRacePresenter(CarRaceView& view, std::shared_ptr<Application::ApplicationEventBus> eventBus,
                     std::shared_ptr<Application::UserProvider> userProvider,
                     std::shared_ptr<Application::DelayedExecutor> delayedExecutor);
    ~CarRacePresenter();
    CarRacePresenter(const CarRacePresenter&) = delete;
    CarRacePresenter& operator=(const CarRacePresenter&) = delete;

  private:
    void UpdateRoom(const Core::Domain::Events::RoomStatusEvent& roomStatus);
    void EndRace();
    void StartRace();
    void MovePlayer(Core::Domain::AnswerId selection);
    void ShowResult(const Core::Domain::Events::GameStatusEvent& gameStatus);
    void PrepareNextQuestion();

    void MovePlayerCar(const Application::User& player, Core::Domain::AnswerId correctAnswer);
    void CrashInWrongLanes(const Application::User& player,
                           const Core::Domain::Events::GameStatusEvent& gameStatus);
    void MoveOpponentsAhead(const Application::User& player);
    Application::User Player() const;
    // Runs `step` after `seconds` unless the presenter is gone by then.
    void After(float seconds, std::function<void(CarRacePresenter&)> step);

    CarRaceView& view_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::UserProvider> userProvider_;
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor_;
    Reactive::CompositeDisposable subscriptions_;

    std::vector<Application::User> usersPlaying_;
    std::vector<Application::User> eliminated_;
    std::vector<Application::User> eliminatedThisRound_;
    Functional::Maybe::Maybe<Core::Domain::AnswerId> playerLocalSelectedAnswer_;
    bool playerUsedRightAnswer_ = false;

    // Pending steps hold it weakly: expired, the presenter is gone.
    std::shared_ptr<CarRacePresenter*> self_ = std::make_shared<CarRacePresenter*>(this);
};

}  // namespace Norvale::Features::Gameplay::CarRace
