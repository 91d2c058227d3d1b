#pragma once
// The start scene, "Scenes/main", and the stored templates it needs. Loading it builds the
// camera, the music player, the start-up component (which starts the client) and the scene's
// effect player.
//
//   GameModuleCatalog modules;
//   AddAllGameModules(modules);
//   RegisterMainScene(world, modules);
//   world.LoadScene(MainSceneName);   // again later: the client starts afresh
//
// - The client starts in the scene "Scenes/main" (`RegisterMainScene(world, modules)`,
//   `app/startup/MainScene.h`): it registers the stored templates of the screens (splash, home, the
//   events tab, the shared UI kit, the console) and the scene, whose `Application::Context` does
//   the whole start in its `Awake`: frame rate 60, multi-touch off (`Engine::Input`), the messaging
//   platform, the console, the registry (cleared, then the bus, navigator, translator, error
//   handling, the splash as `Errors::RestartViewFactory`, `SharedModule`), the modules, navigation,
//   and the objects of `activeAfterInitialization` switched on at the first "Authenticated".
//   Reloading the scene starts the client afresh.
// - The device's language is `Engine::SystemInfo::Current()->Language()`
//   (`Engine::SystemLanguage`); `Context::GetGameLanguage()` maps it to "es", "fr", "de", "it",
//   "pt" or "en".
// - Screens: `Features::Splash::SplashScreenProvider::View()` (a new splash each call),
//   `Features::Home::HomeScreenProvider::View()` (the cached tab bar "HomeScreen"). The home tabs
//   are `assets/Home/Tabs/*.json` (`TabBarConfiguration`: `initialTab`, `defaultTabViews`,
//   `tabButtonTemplates`, template names); a new tab view joins the default asset and registers its
//   templates with the scene. A presenter's view interface derives from
//   `Application::SharedUI::Presentable` (`OnEnabled()`, `OnDisabled()`).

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
