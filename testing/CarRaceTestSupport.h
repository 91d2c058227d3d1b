#pragma once
// What the race scene's tests share (and the screens that show car previews): a virtual-clock
// scene with the car templates of a small garage, the registry with the account (id 42), the
// league table, the garage, the driver figures and a recording effects channel, and a scripted
// random source.
//
//   class MyTest : public Norvale::Testing::CarRace::CarRaceFixture {};
//   random->Push({0.0f, 0.5f, 1.0f});            // the next three draws of Engine::Random::Value
//   auto preview = World().CreateObject("Preview")->AddComponent<VantaUICarView>();

#include "app/di/DependencyManager.h"
#include "app/features/audio/MusicPlayer.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/utils/RxDelayedExecutor.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"
#include "game/carrace/CarRaceLayout.h"
#include "game/carrace/CarRaceTemplates.h"
#include "game/carrace/CarTemplates.h"
#include "game/carrace/VantaCarRaceView.h"
#include "host/audio/WaveClipStore.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/random/Random.h"
#include "platform_if/resources/Resources.h"
#include "progression/leagues/LeaguesModule.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/HudTestSupport.h"
#include "testing/RecordingCarRaceView.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Testing::CarRace {

// Answers Engine::Random::Value with the pushed values in order, then with `fallback`.
class ScriptedRandom final : public Engine::IRandomSource {
  public:
    float Value() override {
        std::lock_guard lock(mutex_);
        if (values_.empty()) return fallback;
        const float value = values_.front();
        values_.pop_front();
        return value;
    }
    void Push(std::initializer_list<float> values) {
        std::lock_guard lock(mutex_);
        values_.insert(values_.end(), values.begin(), values.end());
    }
    std::size_t Pending() const {
        std::lock_guard lock(mutex_);
        return values_.size();
    }

    float fallback = 0.5f;

  private:
    mutable std::mutex mutex_;
    std::deque<float> values_;
};

inline const Scene::Color CarRed{1, 0, 0};
inline const Scene::Color CarGreen{0, 1, 0};
inline const Scene::Color CarBlue{0, 0, 1};

// Three cars: Classic (the default, red/green/blue) and Rocket and Duck (one colour each), and
// three driver figures.
class CarRaceFixture : public Features::Testing::FeatureStorageFixture {
  protected:
    using CarId = Features::Customization::Core::Domain::CarId;

    CarRaceFixture() {
        using Application::DependencyManager;
        using Features::Customization::Core::Domain::CarViewTemplate;
        using Features::Customization::Infrastructure::CarConfigAsset;
        RegisterLeagueTable();
        Features::Leagues::LeaguesModule().Initialize();
        const auto car = [](CarId id, std::string name, std::vector<Scene::Color> colors) {
            return std::make_shared<const CarConfigAsset>(
                id, CarViewTemplate{std::move(name), {std::move(colors)}});
        };
        cars = std::make_shared<Features::Customization::Infrastructure::VantaCarConfigs>(
            CarId::Classic, std::vector<std::shared_ptr<const CarConfigAsset>>{
                                car(CarId::Classic, "Cars/ClassicCar", {CarRed, CarGreen, CarBlue}),
                                car(CarId::Rocket, "Cars/RocketCar", {CarGreen}),
                                car(CarId::Duck, "Cars/DuckCar", {CarBlue})});
        DependencyManager::RegisterInstance(cars);
        DependencyManager::RegisterUniqueInstance<
            Features::Customization::Core::Services::CarConfigProvider>(cars);
        Features::Customization::CustomizationModule(cars).Initialize();
        characters =
            std::make_shared<Features::Customization::Infrastructure::VantaCharacterPrefabs>(
                std::vector<std::string>{"Race/Characters/A", "Race/Characters/B",
                                         "Race/Characters/C"});
        DependencyManager::RegisterInstance(characters);
        DependencyManager::RegisterInstance<Features::Audio::SoundFxController>(sounds);
        Features::Gameplay::CarRace::RegisterCarTemplates(World(), *cars, *characters);
    }

    Scene::World& World() { return host.World(); }
    // Frames of `step` seconds (10 ms unless told), so that times land within one frame.
    void Run(float seconds, float step = 0.01f) {
        host.RunFrames(static_cast<int>(seconds / step + 0.5f), step);
    }

    Host::ScopedSceneHost host;
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    Engine::ScopedRandomSource randomScope{random};
    std::shared_ptr<Hud::RecordingSoundFx> sounds = std::make_shared<Hud::RecordingSoundFx>();
    std::shared_ptr<Features::Customization::Infrastructure::VantaCarConfigs> cars;
    std::shared_ptr<Features::Customization::Infrastructure::VantaCharacterPrefabs> characters;
};

inline Application::User Racer(std::int64_t id, std::string name = "racer") {
    return Application::User(Application::UserId(id), Functional::Maybe::Nothing, std::move(name));
}

// A busy race frame for frame-cost checks: a car for every user, all driving into the lanes
// (user i into lane i mod 4) over a very long time, so every car keeps swaying and moving; the
// cars outside lane 0 watch their lane's obstacle, the first user watches the coin, and all four
// obstacles and the coin run on the track.
inline void StageBusyRace(Features::Gameplay::CarRace::VantaCarRaceView& view,
                          const std::vector<Application::User>& users) {
    using Features::Gameplay::CarRace::LeftMarginDistance;
    for (const auto& user : users) view.AddCar(user);
    view.StartRace();
    view.PrepareForQuestion();
    view.PrepareOpponentsToMove(users.front());
    for (std::size_t i = 0; i < users.size(); ++i) {
        const auto lane = static_cast<std::int32_t>(i % 4);
        view.MoveToLane(users[i], lane, 100000.0f, LeftMarginDistance::Medium);
        if (lane != 0) view.CrashOnObstacle(users[i], lane);
    }
    view.CarCollectCoin(users.front());
    view.PrepareAndMoveObstacles(Features::Gameplay::Core::Domain::AnswerId(1), true);
    view.ObstacleOfLane(0)->ShowAndMove(view.CalculateObstacleXDistance());
}

// The race scene as the game lays it out (the shipped layout asset, clips and templates) with
// its presenter listening to the bus: the signed-in player is `player` (id 42), delays run on
// the virtual clock, and the scene's music player records what it plays.
class CarRaceSceneFixture : public CarRaceFixture {
  protected:
    CarRaceSceneFixture() {
        using Application::DependencyManager;
        userProvider->user = Functional::Maybe::ToMaybe(player);
        DependencyManager::RegisterInstance<Application::UserProvider>(userProvider);
        DependencyManager::Register<Application::DelayedExecutor, Application::RxDelayedExecutor>();
        DependencyManager::RegisterInstance<Features::Audio::MusicController>(music);
        musicPlayer = World().CreateObject("Music")->AddComponent<Features::Shared::MusicPlayer>();
        musicPlayer->gameMusic = Engine::AudioClips::Load("Audio/Clips/race");
        layout = Features::Gameplay::CarRace::CarRaceLayout::Load();
        Features::Gameplay::CarRace::RegisterCarRaceTemplates(World(), layout);
        view = World().Instantiate<Features::Gameplay::CarRace::VantaCarRaceView>(
            Features::Gameplay::CarRace::CarRaceViewTemplate);
    }

    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    Application::User player = Racer(42, "Me");
    std::shared_ptr<FixedUserProvider> userProvider = std::make_shared<FixedUserProvider>();
    std::shared_ptr<Hud::RecordingMusic> music = std::make_shared<Hud::RecordingMusic>();
    std::shared_ptr<Features::Shared::MusicPlayer> musicPlayer;
    std::shared_ptr<const Features::Gameplay::CarRace::CarRaceLayout> layout;
    std::shared_ptr<Features::Gameplay::CarRace::VantaCarRaceView> view;
};

}  // namespace Norvale::Testing::CarRace
