/*
 * Registers the screens' stored templates with the scene world in one pass, by calling each
 * feature's own registration function in turn. The default avatars are obtained once near the
 * start and handed to the four registrations that take them: room, gameplay screen, round result
 * and ranking. The car race layout is loaded on the spot for the one registration that uses it. A
 * new screen adds its call here, after the calls whose templates it draws on.
 */
#include "game/startup/GameTemplates.h"

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "economy/customization/VantaDelivery/CustomizationTemplates.h"
#include "economy/customization/VantaDelivery/LeaguesDetailTemplates.h"
#include "economy/dailybonus/VantaDelivery/DailyBonusTemplates.h"
#include "economy/lives/LivesTemplates.h"
#include "economy/shop/Screen/ShopTemplates.h"
#include "economy/shop/WelcomePack/WelcomePackTemplates.h"
#include "game/carrace/CarRaceLayout.h"
#include "game/carrace/CarRaceTemplates.h"
#include "game/carrace/VantaUICarView.h"
#include "game/dashboard/DashboardTemplates.h"
#include "game/race/VantaDelivery/GameplayScreenTemplates.h"
#include "game/results/RoundResultTemplates.h"
#include "game/results/RoundRewardTemplates.h"
#include "game/room/RoomTemplates.h"
#include "progression/leagues/VantaDelivery/LeaguesTemplates.h"
#include "progression/missions/VantaDelivery/MissionsTemplates.h"
#include "progression/ranking/EndSeason/EndSeasonTemplate.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"
#include "progression/rater/RaterTemplates.h"

namespace Norvale::Application {

void RegisterGameTemplates(Scene::World& world) {
    Features::Rater::RegisterRaterTemplates(world);
    // Has to come before the room's registration, the first to take the avatars; sharing one value
    // keeps the four screens on the same set.
    const auto avatars = SharedUI::DefaultAvatars::FromAsset();
    Features::Dashboard::RegisterDashboardTemplates(world);
    Features::DailyBonus::VantaDelivery::RegisterDailyBonusTemplates(world);
    Features::Missions::VantaDelivery::RegisterMissionsTemplates(world);
    Features::Lives::RegisterLivesTemplates(world);
    Features::Shop::WelcomePack::RegisterWelcomePackTemplates(world);
    // The concrete car view is chosen here: the function adds the component to the object it is
    // given and returns what AddComponent returns.
    Features::Customization::VantaDelivery::RegisterCustomizationTemplates(
        world, [](Scene::GameObject& object) {
            return object.AddComponent<Features::Gameplay::CarRace::VantaUICarView>();
        });
    Features::Customization::VantaDelivery::RegisterLeaguesDetailTemplates(world);
    Features::Leagues::VantaDelivery::RegisterLeaguesTemplates(world);
    Features::Shop::Screen::RegisterShopTemplates(world);
    Features::Room::RegisterRoomTemplates(world, avatars);
    Features::Gameplay::CarRace::RegisterCarRaceTemplates(
        world, Features::Gameplay::CarRace::CarRaceLayout::Load());
    Features::Gameplay::VantaDelivery::RegisterGameplayScreenTemplates(world, avatars);
    Features::Gameplay::RoundResult::RegisterRoundResultTemplates(world, avatars);
    // Stays ahead of the round reward's registration, which uses the row templates.
    Features::Ranking::VantaDelivery::RegisterRankingTemplates(world, avatars);
    Features::EndSeason::VantaDelivery::RegisterEndSeasonTemplate(world);
    // Its placeholder row is drawn from the ranking's row templates.
    Features::Gameplay::RoundReward::RegisterRoundRewardTemplates(world);
}

}  // namespace Norvale::Application
