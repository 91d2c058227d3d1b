#pragma once
// One car of one user, at the root of every car template: its horizontal moves (a tween of the
// target x with a sway riding on it while the car runs), its lane height and drawing order, the
// crash and coin collisions against the track's moving props, its animations and its driver's,
// and the body tint and driver its user gets. The race view drives it; a preview
// (`MarkAsUICar`) never moves on its own and only plays animations.
//
//   car->SetUser(user);                                  // tint and driver
//   car->MoveToX(-350, 1.0f, Easings::CubicOut);         // ends exactly on -350
//   car->CrashOnObstacle(obstacle->GetHitPointXPositionStream(), 2.0f, [&] { PlaySound(); });
//
// Main thread only. A steady frame (no new move) allocates nothing.
//
// - A car is a `CarView` at the template's root: `SetUser(user)` (tint and first driver),
//   `ForceToX`, `MoveToX(x, seconds, easing)` (the target x ends exactly on x; a new move replaces
//   the old), `SetY` (also re-sorts its canvas: layer "Cars", order -round(world y x 100)), the
//   `Show...Animation` family, `CrashOnObstacle(hitPoints, multiplier, sound)` and
//   `CollectCoin(hitPoints, onCollision)`. The sway draws from `Engine::Random`.

#include "app/shared/ui/visuals/TintableGroup.h"
#include "app/shared/values/User.h"
#include "core/maybe/Maybe.h"
#include "core/tween/RxTween.h"
#include "economy/customization/Core/Domain/CarId.h"
#include "economy/customization/Core/Domain/ColorsList.h"
#include "game/carrace/RaceCharacter.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Canvas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {

class CarView : public Scene::Component {
  public:
    static constexpr float StartXPosition = -1000.0f;
    static constexpr float ObstacleDistanceToPlayCrashSound = 550.0f;
    static constexpr const char* CarsSortingLayer = "Cars";

    // Settings of the car template.
    // The driver seat: the driver figure is placed as its child.
    Scene::Transform* characterContainer = nullptr;
    std::shared_ptr<Animation::Animator> animator;
    // Driver figure template names, chosen by user id.
    std::vector<std::string> characters;
    Customization::Core::Domain::ColorsList bodyColors;
    std::vector<std::shared_ptr<Application::SharedUI::TintableGroup>> tintableParts;
    Customization::Core::Domain::CarId carId = Customization::Core::Domain::CarId::Classic;

    // Position and movement (local coordinates).
    void SetX(float x);
    // Also re-sorts the drawing order.
    void SetY(float y);
    // Stops the current move and puts the car (and its target) at x at once.
    void ForceToX(float x);
    // ForceToX(-1000), then new sway values.
    void ResetPosition();
    // Stops the current move and tweens the target x from where it is to x; the last frame puts
    // it exactly on x.
    void MoveToX(float x, float inSeconds, Utilities::Rx::Easing easing);
    // The x without sway, where every move starts.
    float GetXPosition() const { return targetX_; }
    // Draws new sway phase, speed and amplitude.
    void RefreshOffsetParameters();
    void MarkAsUICar() { isUICar_ = true; }
    bool IsUICar() const { return isUICar_; }
    void Show();
    void Hide();
    Customization::Core::Domain::CarId GetCarId() const { return carId; }
    bool IsRunning() const { return isRunning_; }
    bool IsMoving() const { return movementSubscription_ != nullptr; }

    // User, tint and driver.
    // Sets the user, then TintBody and ShowCharacter.
    void SetUser(const Application::User& user);
    const Functional::Maybe::Maybe<Application::User>& User() const { return user_; }
    // The registered car configurations' colour for the user on every tintable part.
    void TintBody();
    // Places the user's driver figure in an empty seat; a seat that holds one keeps it.
    void ShowCharacter();
    // The figure template of a user id: `characters[userId mod count]`. A negative id counts
    // from the end instead of indexing before the list; "" when there are no figures.
    const std::string& GetDefaultCharacter(std::int64_t userId) const;
    const std::shared_ptr<RaceCharacter>& Character() const { return raceCharacter_; }

    // Collisions. The streams give a prop's hit-point x once per frame while it is shown.
    // Asks for the crash sound on every value while the obstacle is less than
    // trackSpeedMultiplier x 550 ahead; crashes at the first value at or behind the car, then
    // follows the obstacle (ForceToX) until the car is destroyed.
    void CrashOnObstacle(Reactive::Observable<float> obstacleXPositions, float trackSpeedMultiplier,
                         std::function<void()> playCrashSound);
    // Runs onCollision once, on the first value strictly behind the car; a first value exactly
    // on the car ends the watch without it.
    void CollectCoin(Reactive::Observable<float> coinXPositions, std::function<void()> onCollision);
    static void PlayCrashSoundIfNear(float obstacleX, float trackSpeedMultiplier, float carX,
                                     const std::function<void()>& playCrashSound);
    static void ExecuteCollisionIfNear(float obstacleX, float carX,
                                       const std::function<void()>& onCollision);

    // Animations: each fires one car trigger and, with a driver, one driver trigger.
    void ShowRaceAnimation();
    void ShowTurboAnimation();
    void ShowRestAnimation();
    void ShowCelebrateAnimation();
    void ShowPowerUpAnimation();
    void ShowCrashAnimation();

    // Cars are equal when their users are.
    bool operator==(const CarView& other) const;
    // The low 32 bits of the user id; the object's own hash while there is no user.
    std::int32_t GetHashCode() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void StopMovement();
    void FixCanvasSorting();
    void FireTrigger(const char* carTrigger);
    float LocalX() const;

    Functional::Maybe::Maybe<Application::User> user_;
    float targetX_ = 0.0f;
    float timer_ = 0.0f;
    float xOffsetSpeed_ = 0.0f;
    float xOffsetDistance_ = 0.0f;
    bool isRunning_ = false;
    bool isUICar_ = false;
    Reactive::DisposablePtr movementSubscription_;
    // The number of the running move (0: none), and how many moves were started.
    std::uint64_t currentMove_ = 0;
    std::uint64_t moveCount_ = 0;
    Reactive::CompositeDisposable subscriptions_;
    std::shared_ptr<RaceCharacter> raceCharacter_;
    std::shared_ptr<UI::Canvas> canvas_;
};

}  // namespace Norvale::Features::Gameplay::CarRace
