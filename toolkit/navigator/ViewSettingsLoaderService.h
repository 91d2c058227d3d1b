#pragma once
// Reads the view settings asset from the application's resources, afresh on every call.

#include "toolkit/navigator/ScripteableViewsSettings.h"

namespace ViewNavigator::Infrastructure::Services::ViewSettingsLoaderService {

inline constexpr const char* ViewSettingResourcesPath = "Settings/ViewSettings";

// Throws System::Exception naming the path when the asset is missing, and
// System::FormatException when it is malformed: the asset is part of the application.
ScripteableViewsSettings Load();

}  // namespace ViewNavigator::Infrastructure::Services::ViewSettingsLoaderService
