/*
 * Turns the race's commands into calls on the cars, obstacles, coin, track and sounds of the
 * scene. Awake must run first: it creates the presenter, one obstacle per lane and the services
 * the other methods use. For a question, PrepareForQuestion empties the lane counts, MoveToLane
 * fills the lanes slot by slot, and PrepareAndMoveObstacles sends the props. Crashes and pick-ups
 * are then found by the cars, which are handed the props' hit point streams and call back here.
 * Cars are held both in a list and in a map by user id, which must stay in step.
 */
#include "game/carrace/VantaCarRaceView.h"

#include "app/di/DependencyManager.h"
#include "app/features/audio/MusicPlayer.h"
#include "app/shared/easings/Easings.h"
#include "game/race/Widgets/HudText.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Quaternion.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "platform_if/time/IFrameLoop.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Norvale::Features::Gameplay::CarRace {

using Application::DependencyManager;

namespace {

// Where a car stands relative to its lane's first slot. The table below is in filling order and
// covers two columns, x 0 and -270, with five rows each, y -100 to 100 in steps of 50. The first
// three cars share the right-hand column, 100 apart; the fourth opens the other.
struct SlotOffset {
    float x;
    float y;
};

// Ten distinct slots; from the eleventh car on, cars share the last.
constexpr std::array<SlotOffset, 10> LaneSlots = {{
    {0, 0},
    {0, -2 * VantaCarRaceView::YDistanceBetweenSublanes},
    {0, 2 * VantaCarRaceView::YDistanceBetweenSublanes},
    {VantaCarRaceView::CarsXDistance, -VantaCarRaceView::YDistanceBetweenSublanes},
    {VantaCarRaceView::CarsXDistance, VantaCarRaceView::YDistanceBetweenSublanes},
    {0, VantaCarRaceView::YDistanceBetweenSublanes},
    {VantaCarRaceView::CarsXDistance, 0},
    {0, -VantaCarRaceView::YDistanceBetweenSublanes},
    {VantaCarRaceView::CarsXDistance, -2 * VantaCarRaceView::YDistanceBetweenSublanes},
    {VantaCarRaceView::CarsXDistance, 2 * VantaCarRaceView::YDistanceBetweenSublanes},
}};

float MarginDistance(LeftMarginDistance margin) {
    switch (margin) {
        case LeftMarginDistance::Medium:
            return VantaCarRaceView::LeftMarginMediumDistance;
        case LeftMarginDistance::Large:
            return VantaCarRaceView::LeftMarginLargeDistance;
        case LeftMarginDistance::None:
            break;
    }
    return 0.0f;
}

void LogBadLane(const char* operation, std::int64_t lane) {
    Engine::ConsoleLog::Warning(std::string("Car race: ") + operation + " for lane " +
                                std::to_string(lane) + ", which is not one of the lanes 0 to 3");
}

}  // namespace

void VantaCarRaceView::Awake() {
    // Checked before anything is built, as the lane methods index answerLanes with 0 to 3 without
    // testing its size.
    if (answerLanes.size() < LaneCount) {
        throw System::InvalidOperationException("The car race needs four answer lanes");
    }
    presenter_ = std::make_unique<CarRacePresenter>(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::UserProvider>(),
        DependencyManager::Resolve<Application::DelayedExecutor>());
    for (std::int32_t lane = 0; lane < LaneCount; ++lane) {
        auto obstacle = World().Instantiate<ObstacleView>(obstaclePrefab, obstaclesContainer);
        if (!obstacle) {
            throw System::InvalidOperationException("The obstacle template \"" + obstaclePrefab +
                                                    "\" has no ObstacleView at its root");
        }
        // World position, because the obstacle's parent is the container and not the anchor. Later
        // shows pass only an x, so the height of the lane is set here.
        obstacle->Transform().SetPosition(answerLanes[static_cast<std::size_t>(lane)]->Position());
        obstacle->Transform().SetRotation(Scene::Quaternion::Identity());
        if (raceTrackBackground) obstacle->Setup(raceTrackBackground->GetTrackBackground());
        obstaclesPerLane_[static_cast<std::size_t>(lane)] = std::move(obstacle);
    }
    if (inLaneCoin && raceTrackBackground) {
        inLaneCoin->Setup(raceTrackBackground->GetTrackBackground());
    }
    soundFxController_ = DependencyManager::Resolve<Audio::SoundFxController>();
    carConfigs_ = DependencyManager::Resolve<Customization::Infrastructure::VantaCarConfigs>();
}

void VantaCarRaceView::StartRace() {
    if (raceTrackBackground) {
        // StopMoving leaves the multiplier where the last race took it, so it is put back before
        // the layers move.
        raceTrackBackground->ResetSpeedMultiplier();
        raceTrackBackground->StartMoving();
    }
    for (const auto& car : cars_) car.view->ShowRaceAnimation();
    HideProps();
    if (const auto music = Shared::MusicPlayer::Instance()) music->PlayGameMusic();
}

// Halts the props along with the track, since they move only by its scroll; shown ones stay
// visible and go on publishing their hit points.
void VantaCarRaceView::StopRace() {
    if (raceTrackBackground) raceTrackBackground->StopMoving();
}

void VantaCarRaceView::PrepareForQuestion() {
    // MoveToLane only adds to these counts. Without the reset the next question's cars would start
    // after the slots already used and soon pile up in the last one.
    carCountPerLane_.fill(0);
}

void VantaCarRaceView::PreparePlayerToMove(const Application::User& playerUser,
                                           bool useTurboAnimation) {
    const auto car = GetCarView(playerUser).Value();
    car->Show();
    car->ResetPosition();
    if (useTurboAnimation) {
        car->ShowTurboAnimation();
    } else {
        car->ShowRaceAnimation();
    }
}

void VantaCarRaceView::PrepareOpponentsToMove(const Application::User& playerUser) {
    HideProps();
    for (const auto& car : cars_) {
        if (car.user == playerUser) continue;
        car.view->Show();
        car.view->ResetPosition();
        car.view->ShowRaceAnimation();
    }
}

void VantaCarRaceView::AddCar(const Application::User& user) {
    // One car per user id, which keeps cars_ and carsById_ holding the same cars; RemoveCar
    // depends on it.
    if (GetCarView(user).HasValue()) return;
    const std::string& templateName = carConfigs_->GetCarPrefabForUser(user).Name;
    auto car = World().Instantiate<CarView>(templateName, carsContainer);
    if (!car) {
        throw System::InvalidOperationException("The car template \"" + templateName +
                                                "\" has no CarView at its root");
    }
    auto& transform = car->Transform();
    transform.SetPosition(carsContainer != nullptr ? carsContainer->Position()
                                                   : Scene::Vector3::Zero());
    transform.SetRotation(Scene::Quaternion::Identity());
    cars_.push_back({user, car});
    carsById_.emplace(user.UserId().Id(), car);
    car->SetUser(user);
    transform.SetLocalScale({CarScale, CarScale, 1.0f});
    car->ResetPosition();
}

void VantaCarRaceView::MoveToLane(const Application::User& user, std::int32_t lane, float time,
                                  LeftMarginDistance leftMargin) {
    const auto car = GetCarView(user).Value();
    if (!IsLane(lane)) {
        LogBadLane("MoveToLane", lane);
        return;
    }
    // The slot is read before the count goes up: counting first would leave slot 0 unused. The y
    // jumps at once and only x is eased. With the lane anchor at (0, 300), the second car gets
    // slot 1: y 300 + 50 - 100 = 250, and x -350, or -110 with the medium margin.
    const Scene::Vector2 slot = GetPositionForLane(lane);
    ++carCountPerLane_[static_cast<std::size_t>(lane)];
    car->SetY(slot.y);
    car->MoveToX(slot.x + MarginDistance(leftMargin), time, Easings::CubicOut);
}

void VantaCarRaceView::MoveCarAhead(const Application::User& user, float inSeconds,
                                    Utilities::Rx::Easing easing, float distance) {
    const auto car = GetCarView(user).Value();
    // Measured from where the car is now, not from where a running move would end: from x -350 a
    // distance of 2200 leads to 1850.
    car->MoveToX(car->GetXPosition() + distance, inSeconds, std::move(easing));
}

void VantaCarRaceView::HideUntilNextQuestion(const Application::User& user) {
    GetCarView(user).Do([](const std::shared_ptr<CarView>& car) { car->Hide(); });
}

void VantaCarRaceView::PrepareAndMoveObstacles(Core::Domain::AnswerId correctAnswer,
                                               bool userAnswerIsCorrect) {
    const std::int64_t id = correctAnswer.Id();
    const bool known = id >= 1 && id <= LaneCount;
    if (!known) {
        Engine::ConsoleLog::Warning("Car race: the correct answer " + std::to_string(id) +
                                    " is not one of the answers 1 to 4; no coin shows");
    }
    const auto lane = static_cast<std::int32_t>(id - 1);
    if (known && userAnswerIsCorrect && inLaneCoin) {
        inLaneCoin->ShowAndMove(CalculateObstacleXDistance(),
                                answerLanes[static_cast<std::size_t>(lane)]->LocalPosition().y);
    }
    // Answer 3 hides the obstacle of lane 2 and sends those of lanes 0, 1 and 3, each from its own
    // random start.
    for (std::int32_t each = 0; each < LaneCount; ++each) {
        const auto& obstacle = obstaclesPerLane_[static_cast<std::size_t>(each)];
        if (known && each == lane) {
            obstacle->Hide();
        } else {
            obstacle->ShowAndMove(CalculateObstacleXDistance());
        }
    }
}

void VantaCarRaceView::CrashOnObstacle(const Application::User& user, std::int32_t lane) {
    const auto car = GetCarView(user);
    if (!car.HasValue()) return;
    if (!IsLane(lane)) {
        LogBadLane("CrashOnObstacle", lane);
        return;
    }
    // Weak, as the callback may be called after the view is gone; it then does nothing.
    std::weak_ptr<VantaCarRaceView> weak =
        std::static_pointer_cast<VantaCarRaceView>(shared_from_this());
    // Read once, here: a speed step that runs on afterwards does not change the value handed to
    // the car.
    const float multiplier = raceTrackBackground ? raceTrackBackground->CurrentSpeedMultiplier()
                                                 : RaceTrackBackground::StartSpeedMultiplier;
    // The car watches the hit points of this lane's obstacle. In the lane of the correct answer
    // the obstacle is hidden and publishes nothing, so no crash comes from it.
    car.Value()->CrashOnObstacle(
        obstaclesPerLane_[static_cast<std::size_t>(lane)]->GetHitPointXPositionStream(), multiplier,
        [weak] {
            if (const auto view = weak.lock()) view->PlayCarCrashSound();
        });
}

void VantaCarRaceView::CarCollectCoin(const Application::User& user) {
    const auto car = GetCarView(user);
    if (!car.HasValue() || !inLaneCoin) return;
    std::weak_ptr<VantaCarRaceView> weak =
        std::static_pointer_cast<VantaCarRaceView>(shared_from_this());
    car.Value()->CollectCoin(inLaneCoin->GetHitPointXPositionStream(), [weak] {
        if (const auto view = weak.lock()) view->CollectCoin();
    });
}

void VantaCarRaceView::IncreaseTrackSpeed() {
    if (raceTrackBackground) raceTrackBackground->IncreaseSpeedMultiplier();
}

namespace {

void DestroyCar(const std::shared_ptr<CarView>& car) {
    if (!car->IsAlive()) return;
    if (const auto object = car->GameObject()) Scene::Destroy(*object);
}

}  // namespace

void VantaCarRaceView::RemoveCar(const Application::User& user) {
    // An id found here is expected in cars_ too, so code that adds or removes a car must change
    // both containers.
    if (carsById_.erase(user.UserId().Id()) == 0) return;
    const auto it = std::find_if(cars_.begin(), cars_.end(),
                                 [&](const Car& car) { return car.user.IsSameUser(user); });
    // Taken out before the entry is erased, so the car outlives it and is already unknown to the
    // view when it is destroyed.
    const auto car = std::move(it->view);
    cars_.erase(it);
    DestroyCar(car);
}

void VantaCarRaceView::RemoveAllCars() {
    // Both containers are empty before the first car is destroyed, so code that runs during the
    // destruction finds no half-removed cars.
    auto cars = std::move(cars_);
    cars_.clear();
    carsById_.clear();
    for (const auto& car : cars) DestroyCar(car.view);
}

void VantaCarRaceView::PlayPlayerAccelerationSound() {
    PlayClip(playerAccelerationSound);
}

void VantaCarRaceView::PlayOpponentsAccelerationSound() {
    PlayClip(opponentsAccelerationSound);
}

void VantaCarRaceView::PlayNextRoundSound() {
    PlayClip(nextRoundSound);
}

void VantaCarRaceView::CollectCoin() {
    if (inLaneCoin) inLaneCoin->Collect();
    PlayCollectCoinSound();
}

void VantaCarRaceView::PlayCollectCoinSound() {
    PlayClip(collectCoinSound);
}

void VantaCarRaceView::PlayCarCrashSound() {
    const double now = Platform::CurrentFrameLoop().Time().Time();
    // A muted crash does not move lastCrashSound_, so the wait runs from the last crash let
    // through: after one at 10 s, a crash at 13.9 s is silent and one at 14 s plays.
    if (now - lastCrashSound_ < CrashSoundInterval) return;
    PlayClip(carCrashSound);
    lastCrashSound_ = now;
}

float VantaCarRaceView::CalculateObstacleXDistance() const {
    const float multiplier = raceTrackBackground ? raceTrackBackground->CurrentSpeedMultiplier()
                                                 : RaceTrackBackground::StartSpeedMultiplier;
    // 5600 at multiplier 2 and 11200 at 4. The layers scroll faster by the same factor, so a prop
    // needs about as long to arrive at either speed.
    return multiplier * ObstacleDistance;
}

Functional::Maybe::Maybe<std::shared_ptr<CarView>> VantaCarRaceView::GetCarView(
    const Application::User& user) const {
    const auto found = carsById_.find(user.UserId().Id());
    if (found == carsById_.end()) return Functional::Maybe::Nothing;
    return Functional::Maybe::ToMaybe(found->second);
}

Scene::Vector2 VantaCarRaceView::GetPositionForLane(std::int32_t lane) const {
    if (!IsLane(lane)) {
        throw System::ArgumentOutOfRangeException("lane", "A lane is one of 0 to 3");
    }
    const auto n = static_cast<std::size_t>(carCountPerLane_[static_cast<std::size_t>(lane)]);
    // Reads the next slot without taking it; only MoveToLane counts the car. With three cars
    // counted, slot 3 adds (-270, -50), so an anchor at (0, 0) gives (-620, 0).
    const SlotOffset offset = LaneSlots[std::min(n, LaneSlots.size() - 1)];
    const Scene::Vector3 anchor = answerLanes[static_cast<std::size_t>(lane)]->LocalPosition();
    return {anchor.x + CarXOffsetInAnswer + offset.x,
            anchor.y + YOffsetFromCenterOfTheLane + offset.y};
}

int VantaCarRaceView::CarCountInLane(std::int32_t lane) const {
    // A lane outside the range counts as empty, where GetPositionForLane and ObstacleOfLane throw.
    return IsLane(lane) ? carCountPerLane_[static_cast<std::size_t>(lane)] : 0;
}

const std::shared_ptr<ObstacleView>& VantaCarRaceView::ObstacleOfLane(std::int32_t lane) const {
    if (!IsLane(lane)) {
        throw System::ArgumentOutOfRangeException("lane", "A lane is one of 0 to 3");
    }
    return obstaclesPerLane_[static_cast<std::size_t>(lane)];
}

void VantaCarRaceView::HideProps() {
    for (const auto& obstacle : obstaclesPerLane_) {
        // Null for a lane whose obstacle Awake has not made yet.
        if (obstacle) obstacle->Hide();
    }
    if (inLaneCoin) inLaneCoin->Hide();
}

void VantaCarRaceView::PlayClip(const Sound::AudioClipPtr& clip) const {
    Hud::PlayEffect(soundFxController_, clip);
}

}  // namespace Norvale::Features::Gameplay::CarRace
