#pragma once
// The settings popup, made once from the template of the view id "SettingsPopup".

#include "app/features/settings/VantaSettingsPopup.h"

#include <memory>

namespace Norvale::Features::Settings::SettingsPopupProvider {

inline constexpr const char* ViewId = "SettingsPopup";

std::shared_ptr<VantaSettingsPopup> View();

}  // namespace Norvale::Features::Settings::SettingsPopupProvider
