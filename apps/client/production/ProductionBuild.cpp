// The Production client: the game alone, without the testers' debug menu.

#include "apps/client/ClientBuild.h"

namespace Norvale::Client {

void RegisterBuildTemplates(Scene::World&) {}

void AddBuildSceneObjects(Scene::World&) {}

}  // namespace Norvale::Client
