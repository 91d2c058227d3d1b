#pragma once
// The settings popup's stored templates: the popup, "SettingsPopup" (avatar, both switches, the
// support and terms links, the close button and the display-name editor), and the editor's error
// tooltip, "DisplayNameErrorTooltip". The default avatars are art outside the code: the popup's
// avatar takes the pictures it is given.

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::Settings {

inline constexpr const char* SettingsPopupTemplate = "SettingsPopup";
inline constexpr const char* DisplayNameErrorTooltipTemplate = "DisplayNameErrorTooltip";

void RegisterSettingsTemplates(Scene::World& world,
                               std::shared_ptr<Application::SharedUI::DefaultAvatars> avatars);

}  // namespace Norvale::Features::Settings
