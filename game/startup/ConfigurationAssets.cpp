/*
 * Loads the configuration assets, shares them through the dependency container, and builds the car
 * templates from two of them. It has to run before CustomizationModule is built, which resolves
 * the car configurations, and needs a current scene world for the templates.
 */
#include "game/startup/ConfigurationAssets.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"
#include "game/carrace/CarTemplates.h"
#include "platform_if/scene/World.h"
#include "progression/leagues/Core/Services/LeaguesConfigsProvider.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"

namespace Norvale::Application {

void RegisterConfigurationAssets() {
    namespace Customization = Features::Customization;
    namespace Leagues = Features::Leagues;

    const auto cars = Customization::Infrastructure::VantaCarConfigs::Load();
    DependencyManager::RegisterInstance(cars);
    // The same object again under its interface, so users of either type share one set of
    // configurations.
    DependencyManager::RegisterUniqueInstance<Customization::Core::Services::CarConfigProvider>(
        cars);
    const auto leagues = Leagues::Infrastructure::VantaLeaguesConfigs::Load();
    DependencyManager::RegisterInstance(leagues);
    DependencyManager::RegisterUniqueInstance<Leagues::Core::Services::LeaguesConfigsProvider>(
        leagues);
    // Registered under its own type alone. It must be loaded before the templates, which
    // dereference it.
    const auto characters = Customization::Infrastructure::VantaCharacterPrefabs::Load();
    DependencyManager::RegisterInstance(characters);
    // The car previews and the race instantiate the cars' templates, made from these assets.
    Features::Gameplay::CarRace::RegisterCarTemplates(Scene::World::Current(), *cars, *characters);
}

}  // namespace Norvale::Application
