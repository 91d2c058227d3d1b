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

namespace Norvale::Application {

inline constexpr const char* MainSceneName = "Scenes/main";
inline constexpr const char* DashboardMusicClip = "Audio/Clips/theme";
inline constexpr const char* GameMusicClip = "Audio/Clips/race";

// The scene's start-up component initialises `modules`.
void RegisterMainScene(Scene::World& world, GameModuleCatalog modules);

}  // namespace Norvale::Application
