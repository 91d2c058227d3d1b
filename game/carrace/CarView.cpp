/*
 * Moves one car by keeping a target x apart from the position shown. Tweens and ForceToX write the
 * target, and Update adds the sway and writes the sum to the transform each frame. Collision
 * callbacks compare a prop's x with that swaying position, so a hit matches what is on screen.
 * Tween and collision subscriptions sit in one collection that is cleared on destruction, and
 * their callbacks hold the car weakly. SetUser supplies the tint and the driver, whose animations
 * then follow the car's.
 */
#include "game/carrace/CarView.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "platform_if/random/Random.h"
#include "platform_if/rx/operators/Take.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"

#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Norvale::Features::Gameplay::CarRace {

using Application::DependencyManager;

void CarView::Awake() {
    canvas_ = GetComponent<UI::Canvas>();
    // Takes over the x the object was placed at; with the default target of 0, the first Update
    // would make the car jump there.
    targetX_ = LocalX();
    RefreshOffsetParameters();
}

// With target -350, speed 1 and distance 100, a timer of about 1.57 gives a sine of 1 and shows
// the car at -250. The timer stands still while the car is not running, and the zero offset then
// puts the car exactly on its target.
void CarView::Update() {
    if (isUICar_) return;
    float offset = 0.0f;
    if (isRunning_) {
        timer_ += World().DeltaTime();
        offset = std::sin(timer_ * xOffsetSpeed_) * xOffsetDistance_;
    }
    SetX(targetX_ + offset);
}

void CarView::OnDestroy() {
    subscriptions_.Clear();
    movementSubscription_ = nullptr;
    currentMove_ = 0;
}

float CarView::LocalX() const {
    return Transform().LocalPosition().x;
}

// Leaves the target alone, so on a car that is not a UI car the next Update overwrites this x. Use
// ForceToX for a position that should last.
void CarView::SetX(float x) {
    auto& transform = Transform();
    auto position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void CarView::SetY(float y) {
    auto& transform = Transform();
    auto position = transform.LocalPosition();
    position.y = y;
    transform.SetLocalPosition(position);
    FixCanvasSorting();
}

// Uses the world y times 100, negated: a car at y 1.5 gets order -150 and one at y -2 gets 200, so
// the lower car is in front. Without a canvas nothing is sorted.
void CarView::FixCanvasSorting() {
    if (!canvas_) return;
    canvas_->SetOverrideSorting(true);
    canvas_->SetRenderMode(UI::RenderMode::WorldSpace);
    canvas_->SetSortingLayerName(CarsSortingLayer);
    // Lower on the screen draws in front.
    canvas_->SetSortingOrder(-static_cast<int>(std::nearbyint(Transform().Position().y * 100.0f)));
}

// Clears the move number even when no subscription is held, so late tween values no longer match
// and are dropped. The target stays where the tween left it, and the next move starts from there.
void CarView::StopMovement() {
    currentMove_ = 0;
    if (!movementSubscription_) return;
    subscriptions_.Remove(movementSubscription_);
    movementSubscription_->Dispose();
    movementSubscription_ = nullptr;
}

void CarView::ForceToX(float x) {
    StopMovement();
    targetX_ = x;
    SetX(x);
}

void CarView::ResetPosition() {
    ForceToX(StartXPosition);
    RefreshOffsetParameters();
}

void CarView::MoveToX(float x, float inSeconds, Utilities::Rx::Easing easing) {
    StopMovement();
    // The car owns the subscription, so a strong pointer in the callbacks would form a cycle and
    // keep the car alive. shared_from_this needs a car that is already held by a shared pointer.
    std::weak_ptr<CarView> weak = std::static_pointer_cast<CarView>(shared_from_this());
    // Values of a move that was replaced in the meantime (within one frame's delivery) are
    // dropped by its number.
    const std::uint64_t move = ++moveCount_;
    movementSubscription_ = Utilities::Rx::RxTween::Make(targetX_, x, inSeconds, std::move(easing))
                                .Subscribe(
                                    [weak, move](float value) {
                                        const auto car = weak.lock();
                                        if (car && car->currentMove_ == move) car->targetX_ = value;
                                    },
                                    [](std::exception_ptr error) { std::rethrow_exception(error); },
                                    [weak, move, x] {
                                        const auto car = weak.lock();
                                        if (!car || car->currentMove_ != move) return;
                                        // The eased last value may round off the destination.
                                        car->targetX_ = x;
                                        // The subscription is removed while the pointer still
                                        // names it, then reset so that IsMoving turns false.
                                        // Without the removal, finished moves would pile up in the
                                        // collection.
                                        car->subscriptions_.Remove(car->movementSubscription_);
                                        car->movementSubscription_ = nullptr;
                                        car->currentMove_ = 0;
                                    });
    currentMove_ = move;
    subscriptions_.Add(movementSubscription_);
}

// The random starting phase keeps cars from swaying in step. One full sway takes about 18 seconds
// at speed 0.35 and about 3.7 seconds at 1.7.
void CarView::RefreshOffsetParameters() {
    timer_ = Engine::Random::Range(0.0f, 100.0f);
    xOffsetSpeed_ = Engine::Random::Range(0.35f, 1.7f);
    xOffsetDistance_ = Engine::Random::Range(20.0f, 130.0f);
}

void CarView::Show() {
    if (auto object = GameObject()) object->SetActive(true);
}

void CarView::Hide() {
    if (auto object = GameObject()) object->SetActive(false);
}

// The user is stored first because both calls read it. A second call changes the tint, but the
// driver already in the seat stays.
void CarView::SetUser(const Application::User& user) {
    user_ = Functional::Maybe::ToMaybe(user);
    TintBody();
    ShowCharacter();
}

void CarView::TintBody() {
    // Without a user the parts keep their colour, and the configurations need not be registered
    // yet.
    if (!user_.HasValue()) return;
    const auto configs =
        DependencyManager::Resolve<Customization::Infrastructure::VantaCarConfigs>();
    const Scene::Color color = configs->GetCarColorForUser(user_.Value());
    for (const auto& part : tintableParts) {
        if (part) part->NewColor(color);
    }
}

void CarView::ShowCharacter() {
    if (characterContainer == nullptr || characterContainer->ChildCount() > 0) return;
    // A car without a user counts as id 0 and so gets the first figure. With no figures at all the
    // seat stays empty, and the animations skip the driver.
    const std::int64_t userId = user_.HasValue() ? user_.Value().UserId().Id() : 0;
    const std::string& figure = GetDefaultCharacter(userId);
    if (figure.empty()) return;
    const auto driver = World().Instantiate(figure, characterContainer);
    raceCharacter_ = driver->GetComponent<RaceCharacter>();
}

const std::string& CarView::GetDefaultCharacter(std::int64_t userId) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    if (characters.empty()) return none;
    const auto count = static_cast<std::int64_t>(characters.size());
    std::int64_t index = userId % count;
    // The remainder takes the sign of the id. With 3 figures, id 42 gives 0, while id -1 gives -1,
    // which becomes 2, the last figure.
    if (index < 0) index += count;
    return characters[static_cast<std::size_t>(index)];
}

// At multiplier 2 the threshold is 1100, so a car at -350 asks for the sound once the obstacle is
// below 750. An obstacle behind the car gives a negative distance and also qualifies.
void CarView::PlayCrashSoundIfNear(float obstacleX, float trackSpeedMultiplier, float carX,
                                   const std::function<void()>& playCrashSound) {
    if (obstacleX - carX < trackSpeedMultiplier * ObstacleDistanceToPlayCrashSound &&
        playCrashSound) {
        playCrashSound();
    }
}

void CarView::ExecuteCollisionIfNear(float obstacleX, float carX,
                                     const std::function<void()>& onCollision) {
    if (obstacleX < carX && onCollision) onCollision();
}

void CarView::CrashOnObstacle(Reactive::Observable<float> obstacleXPositions,
                              float trackSpeedMultiplier, std::function<void()> playCrashSound) {
    std::weak_ptr<CarView> weak = std::static_pointer_cast<CarView>(shared_from_this());
    subscriptions_.Add(obstacleXPositions.Subscribe([weak, trackSpeedMultiplier,
                                                     playCrashSound = std::move(playCrashSound),
                                                     crashed = false](float obstacleX) mutable {
        // The object may still be locked after the component has been destroyed, hence the
        // additional IsAlive check.
        const auto car = weak.lock();
        if (!car || !car->IsAlive()) return;
        if (crashed) {
            // Each further value cancels any move started since, so a crashed car cannot drive
            // away from the obstacle.
            car->ForceToX(obstacleX);
            return;
        }
        const float carX = car->LocalX();
        PlayCrashSoundIfNear(obstacleX, trackSpeedMultiplier, carX, playCrashSound);
        // With the car at -350, an obstacle at -340 does nothing here, and the next value, -355,
        // sets the crash. The car is not pulled along until the value after that.
        if (obstacleX <= carX) {
            crashed = true;
            car->ShowCrashAnimation();
        }
    }));
}

void CarView::CollectCoin(Reactive::Observable<float> coinXPositions,
                          std::function<void()> onCollision) {
    std::weak_ptr<CarView> weak = std::static_pointer_cast<CarView>(shared_from_this());
    const auto reached = [weak](float coinX) {
        const auto car = weak.lock();
        return car && car->IsAlive() && coinX <= car->LocalX();
    };
    // Take(1) comes after the filter, so values ahead of the car do not use it up. With the car at
    // -350, -340 is dropped, then -355 runs the callback and ends the watch.
    subscriptions_.Add(coinXPositions.Where(reached).Take(1).Subscribe(
        [weak, onCollision = std::move(onCollision)](float coinX) {
            if (const auto car = weak.lock())
                ExecuteCollisionIfNear(coinX, car->LocalX(), onCollision);
        }));
}

void CarView::FireTrigger(const char* carTrigger) {
    if (animator) animator->SetTrigger(carTrigger);
}

void CarView::ShowRaceAnimation() {
    isRunning_ = true;
    FireTrigger("run");
    if (raceCharacter_) raceCharacter_->SetRunning();
}

void CarView::ShowTurboAnimation() {
    isRunning_ = true;
    FireTrigger("turbo");
    if (raceCharacter_) raceCharacter_->SetRunning();
}

void CarView::ShowRestAnimation() {
    // Only the sway stops; a tween in progress still carries the car to its destination.
    isRunning_ = false;
    FireTrigger("rest");
    if (raceCharacter_) raceCharacter_->SetIdle();
}

void CarView::ShowCelebrateAnimation() {
    isRunning_ = false;
    FireTrigger("celebrate");
    if (raceCharacter_) raceCharacter_->SetWin();
}

// Leaves the running flag as it is, so a swaying car keeps swaying and a resting one stays still.
void CarView::ShowPowerUpAnimation() {
    FireTrigger("powerUp");
    if (raceCharacter_) raceCharacter_->SetRunning();
}

void CarView::ShowCrashAnimation() {
    // Without this, a tween still in progress would go on pushing the target past the obstacle
    // between two of its values.
    StopMovement();
    isRunning_ = false;
    FireTrigger("crash");
    if (raceCharacter_) raceCharacter_->SetLose();
}

// Two different cars without users are unequal, yet each equals itself.
bool CarView::operator==(const CarView& other) const {
    if (this == &other) return true;
    return user_.HasValue() && other.user_.HasValue() && user_.Value() == other.user_.Value();
}

// The value changes once a user is set, so a car stored by hash before SetUser would not be found
// afterwards.
std::int32_t CarView::GetHashCode() const {
    if (user_.HasValue()) return user_.Value().GetHashCode();
    return static_cast<std::int32_t>(std::hash<const CarView*>{}(this));
}

}  // namespace Norvale::Features::Gameplay::CarRace
