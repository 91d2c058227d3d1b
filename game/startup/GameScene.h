#pragma once
// What the game's own layers put into the start scene: their stored templates, registered with
// the world before the scene loads, and their scene objects, made once the start-up component
// has initialised the modules.
//
//   RegisterGameTemplates(world);
//   RegisterMainScene(world, modules, RegisterConfigurationAssets, AddGameSceneObjects);

#include "platform_if/scene/World.h"

namespace Norvale::Application {

inline constexpr const char* MetricsHandlerObjectName = "MetricsHandler";

// The pre-rater popup's template.
void RegisterGameTemplates(Scene::World& world);

// The one game metrics handler.
void AddGameSceneObjects(Scene::World& world);

}  // namespace Norvale::Application
