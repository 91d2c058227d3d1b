#pragma once
// The stored templates of the game's own layers (the ranking's views and rows), registered with
// the world next to the start scene's own, before the scene loads.
//
//   RegisterMainScene(world, modules, RegisterConfigurationAssets);
//   RegisterGameTemplates(world);

#include "platform_if/scene/World.h"

namespace Norvale::Application {

void RegisterGameTemplates(Scene::World& world);

}  // namespace Norvale::Application
