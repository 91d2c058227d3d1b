#pragma once
// The start scene, "Scenes/main", and the stored templates it needs. Loading it builds the
// camera, the music player, the start-up component (which starts the client) and the scene's
// effect player.
//
//   GameModuleCatalog modules;
//   AddAllGameModules(modules);
//   RegisterMainScene(world, modules);
//   world.LoadScene(MainSceneName);   // again later: the client starts afresh

#include "app/startup/GameModules.h"
#include "platform_if/scene/World.h"

#include <functional>

namespace Norvale::Application {

inline constexpr const char* MainSceneName = "Scenes/main";
inline constexpr const char* DashboardMusicClip = "Audio/Clips/theme";
inline constexpr const char* GameMusicClip = "Audio/Clips/race";

// The scene's start-up component initialises `modules`, after registering the configuration
// assets through `registerConfigurationAssets` (none when empty). `addGameObjects` adds the scene
// objects of the game's own layers, once the start-up component has initialised the modules
// whose services they resolve (none when empty).
void RegisterMainScene(Scene::World& world, GameModuleCatalog modules,
                       std::function<void()> registerConfigurationAssets = {},
                       std::function<void(Scene::World&)> addGameObjects = {});

}  // namespace Norvale::Application
