#pragma once
// Every game module this build has, the application frame's and the game's own, for the start
// scene. A feature adds its module here (its place in the order is GameModuleOrder's).

#include "app/startup/GameModules.h"

namespace Norvale::Application {

void AddAllGameModules(GameModuleCatalog& catalog);

}  // namespace Norvale::Application
