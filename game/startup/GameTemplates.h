#pragma once
// The stored templates of the game's own layers' screens, registered with the scene world beside
// the start scene's (RegisterMainScene), before the start scene loads.
//
//   RegisterMainScene(world, modules, RegisterConfigurationAssets);
//   RegisterGameTemplates(world);
//
// - The game's screen templates are registered by `RegisterGameTemplates(world)`
//   (`game/startup/GameTemplates.h`) after `RegisterMainScene`; a new game screen adds its
//   registration there. The cars' templates are registered with the configuration assets.

#include "platform_if/scene/World.h"

namespace Norvale::Application {

void RegisterGameTemplates(Scene::World& world);

}  // namespace Norvale::Application
