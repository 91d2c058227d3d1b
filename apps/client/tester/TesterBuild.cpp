// The testers' client: the debug menu on top of the game.

#include "apps/client/ClientBuild.h"
#include "progression/debug/DebugMenuTemplate.h"

namespace Norvale::Client {

void RegisterBuildTemplates(Scene::World& world) {
    Features::Debug::RegisterDebugMenuTemplate(world);
}

void AddBuildSceneObjects(Scene::World& world) {
    Features::Debug::AddDebugMenu(world);
}

}  // namespace Norvale::Client
