#pragma once
// The live race as cars on a scrolling track: the scene side of the car race choreography. It
// builds its presenter when created, makes one obstacle per answer lane, and decides where a car
// stands inside a lane, where the obstacles and the coin start, when a crash or a pick-up happens
// against the moving props, and how often the crash sound may play (once per 4 s of game time
// for all cars together). The template "Race/CarRaceView" (CarRaceTemplates.h) lays it out.
//
//   view->AddCar(player);                         // at x -1000; a second call keeps the car
//   view->StartRace();                            // track at speed 2, props hidden, race music
//   view->MoveToLane(player, 2, 1.0f, LeftMarginDistance::None);
//
// Main thread only. Operations that need a car fail with "value is not present" for a user
// without one; HideUntilNextQuestion, CrashOnObstacle, CarCollectCoin and RemoveCar do nothing.

#include "app/features/audio/AudioChannels.h"
#include "app/shared/ui/Presentable.h"
#include "core/maybe/Maybe.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "game/carrace/CarRacePresenter.h"
#include "game/carrace/CarRaceView.h"
#include "game/carrace/CarView.h"
#include "game/carrace/CoinView.h"
#include "game/carrace/ObstacleView.h"
#include "game/carrace/RaceTrackBackground.h"
#include "platform_if/audio/AudioClip.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/Vector2.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {

class VantaCarRaceView : public Scene::Component,
                         public CarRaceView,
                         public Application::SharedUI::Presentable {
  public:
    static constexpr int LaneCount = 4;
    static constexpr float CarXOffsetInAnswer = -350.0f;
    static constexpr float CarsXDistance = -270.0f;
    static constexpr float YOffsetFromCenterOfTheLane = 50.0f;
    static constexpr float YDistanceBetweenSublanes = 50.0f;
    static constexpr float LeftMarginMediumDistance = 240.0f;
    static constexpr float LeftMarginLargeDistance = 520.0f;
    static constexpr float ObstacleDistance = 2800.0f;
    static constexpr float XToMoveAhead = 2200.0f;
    static constexpr float CarScale = 0.7f;
    // Seconds of game time that must pass between two crash sounds.
    static constexpr double CrashSoundInterval = 4.0;

    // Settings of the scene. The lane anchors, the cars' container, the obstacles' container
    // and the coin's parent share one frame of reference.
    Scene::Transform* carsContainer = nullptr;
    Scene::Transform* obstaclesContainer = nullptr;
    // The obstacle template's name.
    std::string obstaclePrefab;
    std::shared_ptr<CoinView> inLaneCoin;
    // Lane i (0 to 3) belongs to the answer with id i + 1; at least four.
    std::vector<Scene::Transform*> answerLanes;
    std::shared_ptr<RaceTrackBackground> raceTrackBackground;
    Sound::AudioClipPtr playerAccelerationSound;
    Sound::AudioClipPtr opponentsAccelerationSound;
    Sound::AudioClipPtr carCrashSound;
    Sound::AudioClipPtr collectCoinSound;
    Sound::AudioClipPtr nextRoundSound;

    // CarRaceView.
    void StartRace() override;
    void StopRace() override;
    void PrepareForQuestion() override;
    void PreparePlayerToMove(const Application::User& playerUser, bool useTurboAnimation) override;
    void PrepareOpponentsToMove(const Application::User& playerUser) override;
    // A user who already has a car keeps it, and nothing else happens: every countdown adds
    // the cars of the room again.
    void AddCar(const Application::User& user) override;
    // A lane outside 0 to 3 is logged and the car does not move.
    void MoveToLane(const Application::User& user, std::int32_t lane, float time,
                    LeftMarginDistance leftMargin) override;
    void MoveCarAhead(const Application::User& user, float inSeconds, Utilities::Rx::Easing easing,
                      float distance) override;
    void HideUntilNextQuestion(const Application::User& user) override;
    // An answer id outside 1 to 4 indexes no lane: it is logged, no coin shows and every
    // obstacle runs.
    void PrepareAndMoveObstacles(Core::Domain::AnswerId correctAnswer,
                                 bool userAnswerIsCorrect) override;
    // A lane outside 0 to 3 is logged and the car watches nothing.
    void CrashOnObstacle(const Application::User& user, std::int32_t lane) override;
    void CarCollectCoin(const Application::User& user) override;
    void IncreaseTrackSpeed() override;
    void RemoveCar(const Application::User& user) override;
    void RemoveAllCars() override;
    void PlayPlayerAccelerationSound() override;
    void PlayOpponentsAccelerationSound() override;
    void PlayNextRoundSound() override;

    // The coin's pick-up: its animation and its sound.
    void CollectCoin();
    void PlayCollectCoinSound();
    // Plays unless a crash sound played less than 4 s of game time before.
    void PlayCarCrashSound();
    // Track speed multiplier x 2800.
    float CalculateObstacleXDistance() const;
    Functional::Maybe::Maybe<std::shared_ptr<CarView>> GetCarView(
        const Application::User& user) const;
    // The next free slot of a lane (0 to 3), in the lane anchors' local space.
    Scene::Vector2 GetPositionForLane(std::int32_t lane) const;
    // Cars in the lane since the last PrepareForQuestion.
    int CarCountInLane(std::int32_t lane) const;
    const std::shared_ptr<ObstacleView>& ObstacleOfLane(std::int32_t lane) const;
    std::size_t CarCount() const { return cars_.size(); }

  protected:
    // Builds the presenter, the four obstacles and binds the props to the track layer.
    void Awake() override;
    void OnEnable() override { RaiseEnabled(); }
    void OnDisable() override { RaiseDisabled(); }
    // A destroyed view stops listening to the race.
    void OnDestroy() override { presenter_ = nullptr; }

  private:
    struct Car {
        Application::User user;
        std::shared_ptr<CarView> view;
    };

    static bool IsLane(std::int32_t lane) { return lane >= 0 && lane < LaneCount; }
    void HideProps();
    void PlayClip(const Sound::AudioClipPtr& clip) const;

    // In the order they came, and by user id: a room's cars are found in constant time.
    std::vector<Car> cars_;
    std::unordered_map<std::int64_t, std::shared_ptr<CarView>> carsById_;
    std::array<int, LaneCount> carCountPerLane_{};
    std::array<std::shared_ptr<ObstacleView>, LaneCount> obstaclesPerLane_{};
    std::shared_ptr<Audio::SoundFxController> soundFxController_;
    std::shared_ptr<Customization::Infrastructure::VantaCarConfigs> carConfigs_;
    double lastCrashSound_ = 0.0;
    // Last, so that it goes first: it calls into the members above.
    std::unique_ptr<CarRacePresenter> presenter_;
};

}  // namespace Norvale::Features::Gameplay::CarRace
