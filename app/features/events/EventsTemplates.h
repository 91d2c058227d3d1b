#pragma once
// The events tab's stored templates: the tab's screen, "EventsScreen", and its tab button,
// "EventsTabButton".

#include "platform_if/scene/World.h"

namespace Norvale::Features::Events {

inline constexpr const char* EventsScreenTemplate = "EventsScreen";
inline constexpr const char* EventsTabButtonTemplate = "EventsTabButton";

void RegisterEventsTemplates(Scene::World& world);

}  // namespace Norvale::Features::Events
