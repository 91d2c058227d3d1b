#include "game/startup/GameTemplates.h"

#include "progression/rater/RaterTemplates.h"

namespace Norvale::Application {

void RegisterGameTemplates(Scene::World& world) {
    Features::Rater::RegisterRaterTemplates(world);
}

}  // namespace Norvale::Application
