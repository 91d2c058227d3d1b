#pragma once
// The settings popup, made once from the template of the view id "SettingsPopup".
//
// - The settings popup is `SettingsPopupProvider::View()` (template "SettingsPopup", registered
//   with `RegisterSettingsTemplates(world, defaultAvatars)`); open it as the header does:
//   `Gameplay::Hud::PushSettingsPopup()` (an overlay with a 0.3 s `PopUpsTransition`).

#include "app/features/settings/VantaSettingsPopup.h"

#include <memory>

namespace Norvale::Features::Settings::SettingsPopupProvider {

inline constexpr const char* ViewId = "SettingsPopup";

std::shared_ptr<VantaSettingsPopup> View();

}  // namespace Norvale::Features::Settings::SettingsPopupProvider
