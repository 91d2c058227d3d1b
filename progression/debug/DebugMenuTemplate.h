#pragma once
// The debug menu as a stored template ("DebugMenu") and its place in the start scene. The menu
// draws on a canvas of its own, above the game's views and below the log console: a toggle button
// and the panel, closed at first, with four tabs:
//   "Session"  the server endpoints, the player's details and the session reset;
//   "Economy"  coins, lives, the daily bonus and the garage;
//   "Progress" the league, the end-of-season popup and the rating prompt;
//   "Tools"    the log console, debug ads and the race socket.
// The testers' client registers the template and adds the menu to the start scene; nothing
// else does.
//
//   RegisterDebugMenuTemplate(world);              // before the start scene loads
//   AddDebugMenu(world);                           // from the start scene's builder

#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::Debug {

inline constexpr const char* DebugMenuTemplateName = "DebugMenu";
// Above the views, below the log console's canvas (1000).
inline constexpr int DebugMenuSortingOrder = 900;

void RegisterDebugMenuTemplate(Scene::World& world);
// A new menu at the root of the scene.
std::shared_ptr<Scene::GameObject> AddDebugMenu(Scene::World& world);

}  // namespace Norvale::Features::Debug
