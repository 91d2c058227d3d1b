// The per-racer garage look-ups: the car an opponent drives, and the car in use read from the
// stored list of 19 cars (the race view asks for every racer, metrics for every event). Each must
// stay under 0.5% of a 60 Hz frame, about 83 µs. The garage screen's card list over the 19 stored
// cars with car parts on (list read, configurations, 19 parts reads, the sort) must stay under 5%,
// about 835 µs. The garage screen drawing a list of 19 cards and its 5 placeholders (the old ones
// destroyed at the end of the frame, which is part of the cost) must stay under 10%, about
// 1.67 ms.

#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "economy/customization/Core/Actions/GetUserCar.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Providers/CustomizationScreenProvider.h"
#include "economy/customization/VantaDelivery/CustomizationTemplates.h"
#include "economy/customization/VantaDelivery/VantaCustomizationScreen.h"
#include "game/carrace/CarTemplates.h"
#include "game/carrace/VantaUICarView.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/resources/Resources.h"
#include "progression/leagues/LeaguesModule.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/FixedUserProvider.h"
#include "testing/GarageSceneTestSupport.h"
#include "testing/GarageTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ScreenAssets.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using namespace Norvale;
using Application::DependencyManager;

// The shipped assets over a real preferences store in a scratch directory, started as the game
// starts them.
struct Garage {
    // The members below are built in declaration order before this body runs, so the scratch
    // preferences, the resource store and the registry scope are in place when the first
    // registration is made. The account's storage and bus go in first, and both configuration
    // objects are registered before either module's Initialize runs.
    Garage() {
        Features::Testing::RegisterAccountStorageAndBus(account);
        auto leagues = Features::Leagues::Infrastructure::VantaLeaguesConfigs::Load();
        DependencyManager::RegisterInstance(leagues);
        // The same leagues object is registered twice, under its concrete type and here under the
        // provider interface, so a look-up by either type reaches one set of configurations. The
        // cars below follow the same pattern.
        DependencyManager::RegisterUniqueInstance<
            Features::Leagues::Core::Services::LeaguesConfigsProvider>(leagues);
        DependencyManager::RegisterInstance(cars);
        DependencyManager::RegisterUniqueInstance<
            Features::Customization::Core::Services::CarConfigProvider>(cars);
        // The module is handed the same cars object that the benchmarks call through garage.cars,
        // so resolved actions and direct calls work on one configuration.
        Features::Customization::CustomizationModule(cars).Initialize();
        Features::Leagues::LeaguesModule().Initialize();
    }

    // Declared first and so destroyed last: the preferences store below opens its database inside
    // this directory, which has to exist before it and go after it.
    Testing::TemporaryDirectory directory{"garage-bench"};
    Engine::ScopedPreferences preferences{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "preferences.db")};
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    // Scopes the registrations to one Garage. Each benchmark builds its own, so what one registers
    // is not meant to reach the next.
    Application::ScopedDependencyRegistry registry;
    std::shared_ptr<Features::Testing::StoredAccount> account =
        std::make_shared<Features::Testing::StoredAccount>();
    // Loaded in a member initialiser, hence after the resource store above has been installed.
    // Moving this line above it would run the load without that store.
    std::shared_ptr<Features::Customization::Infrastructure::VantaCarConfigs> cars =
        Features::Customization::Infrastructure::VantaCarConfigs::Load();
};

// The id grows by one on each pass, so no opponent repeats and a result remembered per user could
// not flatter the figure. Ids start at 1000, clear of the 42 used for the local player. Building
// the User is inside the timed loop and counts towards the cost.
void BM_CarPrefabForOpponent(benchmark::State& state) {
    Garage garage;
    std::int64_t id = 1000;
    for (auto _ : state) {
        const Application::User opponent(Application::UserId(id++), Functional::Maybe::Nothing, "");
        // The look-up returns a reference, so taking its address keeps the call alive without
        // adding a copy of the prefab to the time.
        benchmark::DoNotOptimize(&garage.cars->GetCarPrefabForUser(opponent));
    }
}
BENCHMARK(BM_CarPrefabForOpponent);

void BM_CarColorForOpponent(benchmark::State& state) {
    Garage garage;
    std::int64_t id = 1000;
    for (auto _ : state) {
        const Application::User opponent(Application::UserId(id++), Functional::Maybe::Nothing, "");
        benchmark::DoNotOptimize(garage.cars->GetCarColorForUser(opponent));
    }
}
BENCHMARK(BM_CarColorForOpponent);

void BM_GetUserCarOverNineteenStoredCars(benchmark::State& state) {
    Garage garage;
    // Resolved once ahead of the loop, so the registry look-up stays out of the figure and Execute
    // alone is timed.
    const auto getUserCar =
        DependencyManager::Resolve<Features::Customization::Core::Actions::GetUserCar>();
    for (auto _ : state) benchmark::DoNotOptimize(getUserCar->Execute());
}
BENCHMARK(BM_GetUserCarOverNineteenStoredCars);

// The user is built once and reused, unlike the opponent benchmark, so this times the look-up for
// one fixed id without the cost of making a User.
void BM_CarPrefabForLocalPlayer(benchmark::State& state) {
    Garage garage;
    const Application::User self(Application::UserId(42), Functional::Maybe::Nothing, "");
    for (auto _ : state) benchmark::DoNotOptimize(&garage.cars->GetCarPrefabForUser(self));
}
BENCHMARK(BM_CarPrefabForLocalPlayer);

// A screen that only counts the cards it is given.
class CountingScreen final : public Features::Customization::Presentation::CustomizationScreen {
  public:
    // Both events are real members because the interface hands out references to them. Nothing in
    // this class raises them, so a subscriber can attach but is never called through this screen.
    Scene::Event<>& OnPurchase() override { return purchase_; }
    Scene::Event<Features::Customization::Presentation::CarConfigPtr>& OnCardClick() override {
        return click_;
    }
    void ShowScreen(bool) override {}
    void ShowCarList(
        const std::vector<Features::Customization::Presentation::CardItemView>& cards) override {
        // Adding up the sizes gives the list an observable use at almost no cost: a list of 19
        // raises the total by 19. The figure therefore leaves out drawing, which the last
        // benchmark measures.
        shown += cards.size();
    }
    void UpdatePlayerCar(const Application::User&) override {}
    void SetBuyPrice(std::int64_t) override {}
    void SetBuyEnabled(bool) override {}
    void ShowPurchasedCar(Features::Customization::Core::Domain::CarId, std::function<void()>,
                          std::function<void()>) override {}
    void ShowPurchasedCarPart(const Features::Customization::Core::Domain::Purchase&,
                              std::function<void()>, std::function<void()>) override {}
    // Runs on across iterations and is never reset. It is read once after the loop to keep the
    // work observable, not checked against an expected total.
    std::size_t shown = 0;

  private:
    Scene::Event<> purchase_;
    Scene::Event<Features::Customization::Presentation::CarConfigPtr> click_;
};

void BM_UpdateCarListOverNineteenStoredCarsWithParts(benchmark::State& state) {
    Garage garage;
    const auto toggles = std::make_shared<Features::Testing::Toggles>();
    // Both features are switched on before the presenter is made, so the timed path includes the
    // car parts and the leagues.
    toggles->on = {Features::FeatureChecker::Domain::Feature::CarsParts,
                   Features::FeatureChecker::Domain::Feature::Leagues};
    const auto wallet = std::make_shared<Features::Testing::Wallet>();
    DependencyManager::RegisterInstance<Features::FeatureChecker::Domain::FeatureCheck>(toggles);
    // One wallet object stands behind both coin actions, so consulting and consuming would act on
    // the same balance.
    DependencyManager::RegisterInstance<Features::Inventory::Core::Actions::ConsultCoins>(wallet);
    DependencyManager::RegisterInstance<Features::Inventory::Core::Actions::ConsumeCoins>(wallet);
    DependencyManager::RegisterInstance<Features::Metrics::MetricsService>(
        std::make_shared<Testing::RecordingMetricsService>());
    DependencyManager::RegisterInstance<Application::UserProvider>(
        std::make_shared<Testing::FixedUserProvider>());
    // Declared before the presenter, which is given a reference to it, so the screen is destroyed
    // after the presenter.
    CountingScreen screen;
    const auto presenter =
        Features::Customization::Providers::CustomizationScreenProvider::Presenter(screen,
                                                                                   garage.cars);
    for (auto _ : state) presenter->UpdateCarList();
    benchmark::DoNotOptimize(screen.shown);
}
BENCHMARK(BM_UpdateCarListOverNineteenStoredCarsWithParts)->Unit(benchmark::kMicrosecond);

void BM_ShowCarListOfNineteenCardsAndFivePlaceholders(benchmark::State& state) {
    // Declared first, so the host and its world outlive the garage, the assets and the screen
    // handle below.
    Host::ScopedSceneHost host;
    Garage garage;
    Testing::ScreenAssets screens;
    const auto toggles = std::make_shared<Features::Testing::Toggles>();
    toggles->on = {Features::FeatureChecker::Domain::Feature::CarsParts,
                   Features::FeatureChecker::Domain::Feature::Leagues};
    const auto wallet = std::make_shared<Features::Testing::Wallet>();
    DependencyManager::RegisterInstance<Features::FeatureChecker::Domain::FeatureCheck>(toggles);
    DependencyManager::RegisterInstance<Features::Inventory::Core::Actions::ConsultCoins>(wallet);
    DependencyManager::RegisterInstance<Features::Inventory::Core::Actions::ConsumeCoins>(wallet);
    DependencyManager::RegisterInstance<Features::Metrics::MetricsService>(
        std::make_shared<Testing::RecordingMetricsService>());
    DependencyManager::RegisterInstance<Application::UserProvider>(
        std::make_shared<Testing::FixedUserProvider>());
    DependencyManager::RegisterInstance<Translation::Translator>(
        Features::Testing::GarageTranslator());
    const auto characters = Features::Customization::Infrastructure::VantaCharacterPrefabs::Load();
    // The templates have to be registered before Instantiate asks for one by name. Car templates
    // come from the same garage.cars that the cards are built from further down.
    Features::Gameplay::CarRace::RegisterCarTemplates(host.World(), *garage.cars, *characters);
    // The callback supplies the car view: the customization templates receive a function that adds
    // the component, and the race's own VantaUICarView is plugged in here.
    Features::Customization::VantaDelivery::RegisterCustomizationTemplates(
        host.World(), [](Scene::GameObject& object) {
            return object.AddComponent<Features::Gameplay::CarRace::VantaUICarView>();
        });
    // The screen is created once, under the canvas and outside the timed loop, so the figure
    // covers refilling an existing screen and not building it.
    const auto screen =
        host.World().Instantiate<Features::Customization::VantaDelivery::VantaCustomizationScreen>(
            Features::Customization::VantaDelivery::CustomizationScreenTemplate,
            &screens.canvas->Transform());
    // Every car of the shipped garage, half its parts owned, in every card state.
    using Features::Customization::Presentation::CardState;
    const CardState states[] = {CardState::InUse, CardState::PurchasedNotEquipped,
                                CardState::PurchasedNeverEquipped, CardState::LockedPurchasable,
                                CardState::LeagueLocked};
    std::vector<Features::Customization::Presentation::CardItemView> cards;
    for (const auto& config : garage.cars->CarConfigs()) {
        Features::Customization::Presentation::CardItemView card;
        card.CarId = config->CarId();
        // The size before the push is the index of this card, so the states repeat every five
        // cards: card 0 is InUse, card 4 LeagueLocked, card 5 InUse again. Over 19 cards the first
        // four states occur four times and LeagueLocked three times, so several cards are InUse at
        // once.
        card.CardState = states[cards.size() % std::size(states)];
        card.MinimumLeagueForCard = config->MinimumLeagueRequired();
        card.CarProgress =
            Functional::Maybe::ToMaybe(Features::Customization::Presentation::CarProgress{1, 2});
        cards.push_back(card);
    }
    // The benchmark's name and its budget hold for 19 cars alone. After SkipWithError the loop
    // below runs no iterations and an error is reported in place of a time, while the shutdown at
    // the end is still reached.
    if (cards.size() != 19) state.SkipWithError("the shipped garage is not 19 cars");
    for (auto _ : state) {
        screen->ShowCarList(cards);
        // One 60 Hz step, about 16.7 ms of game time, closes each iteration so that the cards
        // replaced by ShowCarList are really destroyed. Without it they would pile up from one
        // iteration to the next. The first iteration has no earlier list to clear.
        host.RunFrames(1, 1.0f / 60);
    }
    // Shuts the world down while the garage, the characters and the screen assets are still alive.
    // Left to the destructors, those locals would go before the host, as they are declared after
    // it.
    host.World().Shutdown();
}
BENCHMARK(BM_ShowCarListOfNineteenCardsAndFivePlaceholders)->Unit(benchmark::kMicrosecond);

}  // namespace
