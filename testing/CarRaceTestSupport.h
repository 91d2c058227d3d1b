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
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"
#include "game/carrace/CarTemplates.h"
#include "host/scene/SceneHost.h"
#include "platform_if/random/Random.h"
#include "progression/leagues/LeaguesModule.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/HudTestSupport.h"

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

}  // namespace Norvale::Testing::CarRace
