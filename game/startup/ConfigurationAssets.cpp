#include "game/startup/ConfigurationAssets.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"
#include "progression/leagues/Core/Services/LeaguesConfigsProvider.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"

namespace Norvale::Application {

void RegisterConfigurationAssets() {
    namespace Customization = Features::Customization;
    namespace Leagues = Features::Leagues;

    const auto cars = Customization::Infrastructure::VantaCarConfigs::Load();
    DependencyManager::RegisterInstance(cars);
    DependencyManager::RegisterUniqueInstance<Customization::Core::Services::CarConfigProvider>(
        cars);
    const auto leagues = Leagues::Infrastructure::VantaLeaguesConfigs::Load();
    DependencyManager::RegisterInstance(leagues);
    DependencyManager::RegisterUniqueInstance<Leagues::Core::Services::LeaguesConfigsProvider>(
        leagues);
    DependencyManager::RegisterInstance(
        Customization::Infrastructure::VantaCharacterPrefabs::Load());
}

}  // namespace Norvale::Application
