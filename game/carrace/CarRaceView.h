#pragma once
// The race track as the choreography drives it: one car per player on four lanes, one lane per
// answer (answer n is lane n - 1), an obstacle in each wrong lane, a coin in the right one, and
// the race sounds. The presenter calls these in the order of the race; the scene decides how each
// looks.
//
//   view->PreparePlayerToMove(player, false);
//   view->MoveToLane(player, 2, 1.0f, LeftMarginDistance::None);
//   view->MoveCarAhead(player, 2.25f, Easings::SineInOut, 480.0f);

#include "app/shared/values/User.h"
#include "core/tween/RxTween.h"
#include "game/race/Core/Domain/Identifiers.h"

#include <cstdint>

namespace Norvale::Features::Gameplay::CarRace {

// Extra distance to the right of a lane slot when a car moves into a lane.
enum class LeftMarginDistance : std::int32_t { None = 0, Medium = 1, Large = 2 };

class CarRaceView {
  public:
    virtual ~CarRaceView() = default;

    // The track starts moving: background at speed 2, every car in its race animation, obstacles
    // and coin hidden, race music.
    virtual void StartRace() = 0;
    // The track stops moving.
    virtual void StopRace() = 0;
    // Every lane counts as empty again: lane slots are handed out from the first one.
    virtual void PrepareForQuestion() = 0;
    // Shows the player's car back at the left edge, in its turbo or its normal race animation.
    virtual void PreparePlayerToMove(const Application::User& player, bool useTurboAnimation) = 0;
    // Hides every obstacle and the coin; every car but the player's is shown back at its start in
    // its race animation.
    virtual void PrepareOpponentsToMove(const Application::User& player) = 0;
    // Creates the user's car (its configuration, tint and driver) at the left edge.
    virtual void AddCar(const Application::User& user) = 0;
    // The car moves in `time` seconds to the lane's next free slot, plus the margin.
    virtual void MoveToLane(const Application::User& user, std::int32_t lane, float time,
                            LeftMarginDistance margin) = 0;
    // The car moves `distance` units to the right of its current target in `inSeconds` seconds.
    virtual void MoveCarAhead(const Application::User& user, float inSeconds,
                              Utilities::Rx::Easing easing, float distance) = 0;
    // Hides the car until the next question (nothing when the user has no car).
    virtual void HideUntilNextQuestion(const Application::User& user) = 0;
    // Every lane but the correct one gets a moving obstacle; when the player was right, the coin
    // runs in the correct lane.
    virtual void PrepareAndMoveObstacles(Core::Domain::AnswerId correctAnswer,
                                         bool userAnswerIsCorrect) = 0;
    // The car crashes when the lane's obstacle reaches it (nothing when the user has no car).
    virtual void CrashOnObstacle(const Application::User& user, std::int32_t lane) = 0;
    // The car collects the coin when it reaches it (nothing when the user has no car).
    virtual void CarCollectCoin(const Application::User& user) = 0;
    // The track speeds up one step.
    virtual void IncreaseTrackSpeed() = 0;
    // Destroys the user's car; nothing when the user has none.
    virtual void RemoveCar(const Application::User& user) = 0;
    virtual void RemoveAllCars() = 0;
    virtual void PlayPlayerAccelerationSound() = 0;
    virtual void PlayOpponentsAccelerationSound() = 0;
    virtual void PlayNextRoundSound() = 0;
};

}  // namespace Norvale::Features::Gameplay::CarRace
