#pragma once
// The stored templates of the shared UI kit, under the names the view settings give them:
// "SpinnerLoaderView" (a full-screen canvas with a group opacity, a dimmed backdrop and a turning
// spinner) and "GenericPopup" (a panel with a title, a text and an accept button). The
// application registers them with its world at start-up.
//
// - Templates: `RegisterSharedUITemplates(world)` registers "SpinnerLoaderView" and "GenericPopup".

#include "platform_if/scene/World.h"

namespace Norvale::Application::SharedUI {

inline constexpr const char* SpinnerLoaderViewTemplate = "SpinnerLoaderView";
inline constexpr const char* GenericPopupTemplate = "GenericPopup";

void RegisterSharedUITemplates(Scene::World& world);

}  // namespace Norvale::Application::SharedUI
