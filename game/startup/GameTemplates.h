#pragma once
// The stored templates of the game's own layers' screens, registered with the scene world beside
// the start scene's (RegisterMainScene), before the start scene loads.
//
//   RegisterMainScene(world, modules, RegisterConfigurationAssets);
//   RegisterGameTemplates(world);

#include "platform_if/scene/World.h"

namespace Norvale::Application {

void RegisterGameTemplates(Scene::World& world);

}  // namespace Norvale::Application
