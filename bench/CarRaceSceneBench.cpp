// The cost of a race frame in the race scene: eight cars swaying and driving into their lanes,
// four obstacles and the coin following the track, three scrolling layers, the crash and coin
// watches of the cars, all on the shipped layout, cars and drivers. Budget: 2% of a 16.7 ms
// frame, about 334 µs, and no allocation ("allocations" counts them per frame; the race screen's
// own test holds the whole shipped screen, HUD and room included, to none).

#include "app/di/DependencyManager.h"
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
#include "platform_if/resources/Resources.h"
#include "progression/leagues/LeaguesModule.h"
#include "testing/AllocationCounter.h"
#include "testing/CarRaceTestSupport.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/HudTestSupport.h"
#include "testing/RecordingCarRaceView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace Norvale;
using Application::DependencyManager;
namespace CarRace = Features::Gameplay::CarRace;

// The race scene as the game starts it, over the shipped assets.
struct RaceScene {
    RaceScene() {
        Features::Testing::RegisterAccountStorageAndBus(account);
        auto leagues = Features::Leagues::Infrastructure::VantaLeaguesConfigs::Load();
        DependencyManager::RegisterInstance(leagues);
        DependencyManager::RegisterUniqueInstance<
            Features::Leagues::Core::Services::LeaguesConfigsProvider>(leagues);
        Features::Leagues::LeaguesModule().Initialize();
        DependencyManager::RegisterInstance(cars);
        DependencyManager::RegisterUniqueInstance<
            Features::Customization::Core::Services::CarConfigProvider>(cars);
        Features::Customization::CustomizationModule(cars).Initialize();
        DependencyManager::RegisterInstance(characters);
        DependencyManager::RegisterInstance<Features::Audio::SoundFxController>(
            std::make_shared<Testing::Hud::RecordingSoundFx>());
        userProvider->user = Functional::Maybe::ToMaybe(Player(42));
        DependencyManager::RegisterInstance<Application::UserProvider>(userProvider);
        DependencyManager::Register<Application::DelayedExecutor, Application::RxDelayedExecutor>();
        CarRace::RegisterCarTemplates(host.World(), *cars, *characters);
        CarRace::RegisterCarRaceTemplates(host.World(), CarRace::CarRaceLayout::Load());
        view = host.World().Instantiate<CarRace::VantaCarRaceView>(CarRace::CarRaceViewTemplate);
    }

    static Application::User Player(std::int64_t id) {
        return Application::User(Application::UserId(id), Functional::Maybe::Nothing, "racer");
    }

    Testing::TemporaryDirectory directory{"car-race-bench"};
    Engine::ScopedPreferences preferences{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "preferences.db")};
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    Application::ScopedDependencyRegistry registry;
    Host::ScopedSceneHost host;
    std::shared_ptr<Features::Testing::StoredAccount> account =
        std::make_shared<Features::Testing::StoredAccount>();
    std::shared_ptr<Testing::FixedUserProvider> userProvider =
        std::make_shared<Testing::FixedUserProvider>();
    std::shared_ptr<Features::Customization::Infrastructure::VantaCarConfigs> cars =
        Features::Customization::Infrastructure::VantaCarConfigs::Load();
    std::shared_ptr<Features::Customization::Infrastructure::VantaCharacterPrefabs> characters =
        Features::Customization::Infrastructure::VantaCharacterPrefabs::Load();
    std::shared_ptr<CarRace::VantaCarRaceView> view;
};

void RaceSceneFrame(benchmark::State& state) {
    RaceScene scene;
    std::vector<Application::User> users;
    for (std::int64_t id = 42; id < 50; ++id) users.push_back(RaceScene::Player(id));
    Testing::CarRace::StageBusyRace(*scene.view, users);
    scene.host.RunFrames(3, 1.0f / 60.0f);
    const long allocationsBefore = Testing::AllocationsOnThisThread();
    for (auto _ : state) scene.host.Loop().RunFrames(1, std::chrono::microseconds(16667));
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(Testing::AllocationsOnThisThread() - allocationsBefore),
        benchmark::Counter::kAvgIterations);
    state.counters["cars"] = static_cast<double>(scene.view->CarCount());
    // Where the scene got to, so a run shows that it moved.
    state.counters["trackScrolled"] =
        scene.view->raceTrackBackground->GetTrackBackground()->VirtualXPosition();
    state.counters["playerTargetX"] = scene.view->GetCarView(users.front()).Value()->GetXPosition();
}
BENCHMARK(RaceSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
