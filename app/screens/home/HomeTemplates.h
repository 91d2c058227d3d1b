#pragma once
// The home screen's stored template, "HomeScreen": the tab bar with its tab container and row of
// buttons, the tab choice (FlexibleTabBar, over the "Home/Tabs/..." assets) and the screen's own
// component.

#include "platform_if/scene/World.h"

namespace Norvale::Features::Home {

inline constexpr const char* HomeScreenTemplate = "HomeScreen";
inline constexpr const char* DefaultTabsAsset = "Home/Tabs/Default";

void RegisterHomeTemplates(Scene::World& world);

}  // namespace Norvale::Features::Home
