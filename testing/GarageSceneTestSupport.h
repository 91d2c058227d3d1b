/*
 * Builds a running garage scene around the storage fixture for each test. The constructor fills
 * the dependency registry with loaded configurations and test doubles, initializes the leagues and
 * customization modules, and registers the templates with the host's world. A test then shows a
 * screen through ShowGarage or Start, advances time with Run, and checks or changes state through
 * the public doubles and R. The destructor shuts the world down while the registry and the
 * preferences are still in place.
 */
#pragma once
// For the tests of the garage's and the league screens' scene components: a scene on the test's
// frames with the views canvas, the shipped car configurations, car templates and league table,
// the garage's services over the storage fixture's preferences (coins in memory, toggles a test
// sets), the player 42 as the signed-in user, recorded analytics, an English translator of the
// texts they show, the application navigator and the garage's and league screens' templates.
//
//   class MyTest : public Testing::GarageSceneFixture {};
//   TEST_F(MyTest, X) { auto screen = ShowGarage(); ... host.RunFrames(1, 0.1f); }

#include "app/di/DependencyManager.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/metrics/MetricsService.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/customization/Core/Services/CarPurchaseParts.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"
#include "economy/customization/VantaDelivery/CustomizationTemplates.h"
#include "economy/customization/VantaDelivery/LeaguesDetailTemplates.h"
#include "economy/customization/VantaDelivery/VantaCustomizationScreen.h"
#include "game/carrace/CarTemplates.h"
#include "game/carrace/VantaUICarView.h"
#include "host/scene/SceneHost.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"
#include "progression/leagues/LeaguesModule.h"
#include "progression/leagues/VantaDelivery/LeaguesTemplates.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/FixedUserProvider.h"
#include "testing/GarageTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ScreenAssets.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/translation/DefaultTranslator.h"
#include "toolkit/translation/TranslationMaps.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Norvale::Features::Testing {

// The English texts of the cards, the popups and the league widgets.
inline std::shared_ptr<Translation::Translator> GarageTranslator() {
    // Holds only the keys listed below; a test whose screen shows another text has to add its key
    // here.
    auto texts = Translation::NewTranslationMap();
    const std::pair<const char*, const char*> entries[] = {{"CAR_GLAMOROUS", "Glamorous"},
                                                           {"CAR_ROCKET", "Rocket"},
                                                           {"CAR_DUCK", "Duck"},
                                                           {"CAR_CORAL", "Coral"},
                                                           {"CAR_F1", "F1"},
                                                           {"CAR_CLASSIC", "Classic"},
                                                           {"LEAGUE_WOOD", "Wood"},
                                                           {"LEAGUE_WOOD2", "Wood II"},
                                                           {"LEAGUE_SILVER", "Silver"},
                                                           {"LEAGUE_SILVER2", "Silver II"},
                                                           {"LEAGUE_GOLD", "Gold"},
                                                           {"LEAGUE_GOLD2", "Gold II"},
                                                           {"LEAGUE_GENIUS", "Genius"},
                                                           {"PREVIOUS", "Previous"},
                                                           {"NEXT", "Next"}};
    for (const auto& [key, text] : entries) texts->Put(key, text);
    return std::make_shared<Translation::DefaultTranslator>(texts);
}

// The base constructor has already registered the account, the bus and both storages when this one
// starts. The base's RegisterLeagueTable is not called here, as the loaded table takes the place
// of its ladder.
class GarageSceneFixture : public FeatureStorageFixture {
  protected:
    using CarId = Customization::Core::Domain::CarId;
    using LeagueId = Leagues::Core::Domain::LeagueId;

    // The order matters: configurations and doubles go into the registry first, then the modules
    // are initialized, then the templates are registered. Whatever a module resolves while it
    // starts is therefore already the test's instance.
    GarageSceneFixture() {
        using Application::DependencyManager;
        leagueTable = Leagues::Infrastructure::VantaLeaguesConfigs::Load();
        // One table is registered under its own type and, next, under the provider interface, so
        // code asking for either works with the object in leagueTable. The cars below are treated
        // the same way.
        DependencyManager::RegisterInstance(leagueTable);
        DependencyManager::RegisterUniqueInstance<Leagues::Core::Services::LeaguesConfigsProvider>(
            leagueTable);
        cars = Customization::Infrastructure::VantaCarConfigs::Load();
        DependencyManager::RegisterInstance(cars);
        DependencyManager::RegisterUniqueInstance<Customization::Core::Services::CarConfigProvider>(
            cars);
        const auto characters = Customization::Infrastructure::VantaCharacterPrefabs::Load();
        DependencyManager::RegisterInstance(characters);
        // The same wallet stands behind both interfaces, so consulting and consuming coins reach
        // the one object the test holds. The explicit template argument chooses the interface;
        // without it the wallet would be registered under its own type.
        DependencyManager::RegisterInstance<Inventory::Core::Actions::ConsultCoins>(wallet);
        DependencyManager::RegisterInstance<Inventory::Core::Actions::ConsumeCoins>(wallet);
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureCheck>(toggles);
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DependencyManager::RegisterInstance<Application::UserProvider>(users);
        DependencyManager::RegisterInstance<Translation::Translator>(GarageTranslator());
        Leagues::LeaguesModule().Initialize();
        // Gets the same cars that were registered above, so the module and the registry cannot
        // disagree about the configuration.
        Customization::CustomizationModule(cars).Initialize();
        // Needs the loaded cars and characters, and a world, which exists because members are
        // initialized before the constructor body runs.
        Gameplay::CarRace::RegisterCarTemplates(host.World(), *cars, *characters);
        // The callback decides which component serves as the car view on an object; here it is the
        // game's own VantaUICarView and not a double.
        Customization::VantaDelivery::RegisterCustomizationTemplates(
            host.World(), [](Scene::GameObject& object) {
                return object.AddComponent<Gameplay::CarRace::VantaUICarView>();
            });
        Customization::VantaDelivery::RegisterLeaguesDetailTemplates(host.World());
        Leagues::VantaDelivery::RegisterLeaguesTemplates(host.World());
    }
    // This body runs before any member is destroyed and before the base fixture drops its registry
    // and preferences, so components that end here can still reach their services.
    ~GarageSceneFixture() override { host.World().Shutdown(); }

    // Short for resolving from the registry, for services that the fixture does not hold as
    // members.
    template <class T>
    static std::shared_ptr<T> R() {
        return Application::DependencyManager::Resolve<T>();
    }

    // The garage screen as the root of a started application navigator, so shown.
    std::shared_ptr<Customization::VantaDelivery::VantaCustomizationScreen> ShowGarage() {
        auto screen =
            host.World().Instantiate<Customization::VantaDelivery::VantaCustomizationScreen>(
                Customization::VantaDelivery::CustomizationScreenTemplate);
        // Instantiating only creates the screen; starting a navigator with it as the root is what
        // shows it.
        Start(screen);
        return screen;
    }

    // Makes `root` the first view of a new navigator. Animations are off, so a test need not run
    // frames just to let a transition finish.
    void Start(
        const std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView>& root) {
        navigator =
            Package::ViewNavigator::Domain::Navigator::WithRootView(root).Animated(false).Build();
        // Registered before navigation starts, so that views shown by the next line can already
        // resolve it.
        Application::DependencyManager::RegisterInstance(navigator);
        navigator->StartNavigation();
    }

    // Frames of 10 ms for `seconds`.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }

    // Goes through the service the modules work with, so the parts are there for the screens too.
    // Call it before showing a screen that should open with them.
    void GiveParts(CarId car, std::int32_t parts) {
        R<Customization::Core::Services::UserCarParts>()->SetPartsFor(car, parts);
    }

    // Declared first among these members and so destroyed last: the screens, doubles and navigator
    // below are released while the host still exists.
    Host::ScopedSceneHost host;
    Norvale::Testing::ScreenAssets screens;
    std::shared_ptr<Leagues::Infrastructure::VantaLeaguesConfigs> leagueTable;
    std::shared_ptr<Customization::Infrastructure::VantaCarConfigs> cars;
    // The doubles from here on are created before the constructor body, which registers these same
    // objects. A change made through a member is therefore seen by the code under test; assigning
    // a new object to the member would not reach the registry.
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Toggles> toggles = std::make_shared<Toggles>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    // The id equals the default id of StoredAccount, so the signed-in user and the stored account
    // are the same player. A test that changes one should change the other.
    std::shared_ptr<Norvale::Testing::FixedUserProvider> users =
        std::make_shared<Norvale::Testing::FixedUserProvider>(
            Application::User(Application::UserId(42), Functional::Maybe::Nothing, "Racer"));
    // Null until Start or ShowGarage has been called; a later Start replaces it.
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator;
};

}  // namespace Norvale::Features::Testing
