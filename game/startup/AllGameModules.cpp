/*
 * Fills a catalogue with the application's modules and then the game's features, which are chained
 * onto one another. The order of these calls is not the start-up order: LivesModule is added
 * before RankingModule, yet the catalogue's names list it last. One module is added by name with a
 * function that builds it, because it needs a resolved dependency.
 */
#include "game/startup/AllGameModules.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/dailybonus/DailyBonusModule.h"
#include "economy/inventory/InventoryModule.h"
#include "economy/lives/LivesModule.h"
#include "economy/shop/ShopModule.h"
#include "game/boosters/BoosterModule.h"
#include "game/dashboard/DashboardModule.h"
#include "game/race/GameplayModule.h"
#include "game/results/RoundResultModule.h"
#include "game/results/RoundRewardModule.h"
#include "game/room/RoomModule.h"
#include "progression/ads/AdsModule.h"
#include "progression/leagues/LeaguesModule.h"
#include "progression/metrics/MetricsModule.h"
#include "progression/missions/MissionsModule.h"
#include "progression/notifications/NotificationsModule.h"
#include "progression/ranking/RankingModule.h"
#include "progression/rater/AppRaterModule.h"

namespace Norvale::Application {

void AddAllGameModules(GameModuleCatalog& catalog) {
    AddApplicationModules(catalog);
    // These 18 modules and the 8 from AddApplicationModules make up the 26 names that
    // AllGameModulesTest expects, so a module added or removed here changes that list too.
    catalog.Add<Features::Notifications::NotificationsModule>()
        .Add<Features::Metrics::MetricsModule>()
        .Add<Features::Gameplay::GameplayModule>()
        .Add<Features::Dashboard::DashboardModule>()
        .Add<Features::Room::RoomModule>()
        .Add<Features::Inventory::InventoryModule>()
        .Add<Features::Ads::AdsModule>()
        .Add<Features::Rater::AppRaterModule>()
        .Add<Features::Leagues::LeaguesModule>()
        .Add<Features::DailyBonus::DailyBonusModule>()
        .Add<Features::Missions::MissionsModule>()
        .Add<Features::Lives::LivesModule>()
        .Add<Features::Ranking::RankingModule>()
        .Add<Features::Boosters::BoosterModule>()
        .Add<Features::Gameplay::RoundResult::RoundResultModule>()
        .Add<Features::Gameplay::RoundReward::RoundRewardModule>()
        // Built with the car configurations registered among the configuration assets.
        .Add("CustomizationModule",
             [] {
                 // Resolved when the module is built, not when the catalogue is filled.
                 // RegisterConfigurationAssets must have run by then, while the names can be
                 // listed with no assets registered.
                 return std::make_shared<Features::Customization::CustomizationModule>(
                     DependencyManager::Resolve<
                         Features::Customization::Infrastructure::VantaCarConfigs>());
             })
        .Add<Features::Shop::ShopModule>();
}

}  // namespace Norvale::Application
