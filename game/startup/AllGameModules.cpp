#include "game/startup/AllGameModules.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/inventory/InventoryModule.h"
#include "economy/lives/LivesModule.h"
#include "game/race/GameplayModule.h"
#include "game/race/boosters/BoosterModule.h"
#include "progression/ads/AdsModule.h"
#include "progression/leagues/LeaguesModule.h"
#include "progression/metrics/MetricsModule.h"
#include "progression/rater/AppRaterModule.h"

namespace Norvale::Application {

void AddAllGameModules(GameModuleCatalog& catalog) {
    AddApplicationModules(catalog);
    catalog.Add<Features::Metrics::MetricsModule>()
        .Add<Features::Gameplay::GameplayModule>()
        .Add<Features::Inventory::InventoryModule>()
        .Add<Features::Ads::AdsModule>()
        .Add<Features::Rater::AppRaterModule>()
        .Add<Features::Boosters::BoosterModule>()
        .Add<Features::Leagues::LeaguesModule>()
        .Add<Features::Lives::LivesModule>()
        // Built with the car configurations registered among the configuration assets.
        .Add("CustomizationModule", [] {
            return std::make_shared<Features::Customization::CustomizationModule>(
                DependencyManager::Resolve<
                    Features::Customization::Infrastructure::VantaCarConfigs>());
        });
}

}  // namespace Norvale::Application
