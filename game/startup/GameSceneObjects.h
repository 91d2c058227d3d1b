#pragma once
// The scene objects of the game's own layers in the start scene, made once the start-up
// component has initialised the modules whose services they resolve: the one game metrics
// handler.
//
//   RegisterMainScene(world, modules, RegisterConfigurationAssets, AddGameSceneObjects);

#include "platform_if/scene/World.h"

namespace Norvale::Application {

inline constexpr const char* MetricsHandlerObjectName = "MetricsHandler";

void AddGameSceneObjects(Scene::World& world);

}  // namespace Norvale::Application
