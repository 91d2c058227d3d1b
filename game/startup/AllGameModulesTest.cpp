#include "game/startup/AllGameModules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Application {
namespace {

// The modules this build has, in the order start-up initialises them. A feature that adds its
// module adds its name here, at its place.
TEST(AllGameModulesTest, EveryModuleOfTheBuildInTheFixedOrder) {
    GameModuleCatalog catalog;
    AddAllGameModules(catalog);
    EXPECT_THAT(
        catalog.Names(),
        ::testing::ElementsAre(
            "NotificationsModule", "AudioModule", "MetricsModule", "SplashModule",
            "AuthenticationModule", "GameplayModule", "DashboardModule", "RoomModule",
            "SplashConfiguration", "InventoryModule", "RankingModule", "FacebookModule",
            "DisplayNameModule", "AdsModule", "BoosterModule", "HomeModule", "RoundResultModule",
            "AppRaterModule", "FeatureCheckerModule", "RoundRewardModule", "CustomizationModule",
            "ShopModule", "LeaguesModule", "DailyBonusModule", "MissionsModule", "LivesModule"));
}

}  // namespace
}  // namespace Norvale::Application
