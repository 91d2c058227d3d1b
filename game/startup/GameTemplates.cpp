#include "game/startup/GameTemplates.h"

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "game/dashboard/DashboardTemplates.h"
#include "game/race/VantaDelivery/GameplayScreenTemplates.h"
#include "game/results/RoundResultTemplates.h"
#include "game/room/RoomTemplates.h"

#include <memory>
#include <vector>

namespace Norvale::Application {

void RegisterGameTemplates(Scene::World& world) {
    // No default avatar art ships with the client yet: the avatars show no picture of their own.
    const auto avatars =
        std::make_shared<SharedUI::DefaultAvatars>(std::vector<Engine::Texture2DPtr>{});
    Features::Dashboard::RegisterDashboardTemplates(world);
    Features::Room::RegisterRoomTemplates(world, avatars);
    Features::Gameplay::VantaDelivery::RegisterGameplayScreenTemplates(world, avatars);
    Features::Gameplay::RoundResult::RegisterRoundResultTemplates(world, avatars);
}

}  // namespace Norvale::Application
