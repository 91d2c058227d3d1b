#include "game/startup/GameTemplates.h"

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"

#include <memory>
#include <vector>

namespace Norvale::Application {

void RegisterGameTemplates(Scene::World& world) {
    // No default avatar art ships with the client yet: the avatars show no picture of their own.
    Features::Ranking::VantaDelivery::RegisterRankingTemplates(
        world, std::make_shared<SharedUI::DefaultAvatars>(std::vector<Engine::Texture2DPtr>{}));
}

}  // namespace Norvale::Application
