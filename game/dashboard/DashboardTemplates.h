#pragma once
// The dashboard's stored templates: the screen, "DashboardScreen" (play and garage buttons, the
// player's car preview, the rating check), and its home tab button, "DashboardTabButton".

#include "platform_if/scene/World.h"

namespace Norvale::Features::Dashboard {

inline constexpr const char* DashboardScreenTemplate = "DashboardScreen";
inline constexpr const char* DashboardTabButtonTemplate = "DashboardTabButton";

void RegisterDashboardTemplates(Scene::World& world);

}  // namespace Norvale::Features::Dashboard
