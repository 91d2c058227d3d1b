/*
 * Loads the view settings through the engine's resource loader and turns a missing asset into an
 * exception, so callers get either complete settings or a throw.
 */
#include "toolkit/navigator/ViewSettingsLoaderService.h"

#include "platform_if/resources/JsonAsset.h"
#include "platform_if/runtime/Exceptions.h"

#include <string>
#include <utility>

namespace ViewNavigator::Infrastructure::Services::ViewSettingsLoaderService {

ScripteableViewsSettings Load() {
    auto settings = Engine::Resources::Load<ScripteableViewsSettings>(ViewSettingResourcesPath);
    if (!settings) {
        throw System::Exception(std::string("The view settings asset \"") +
                                ViewSettingResourcesPath + "\" is missing");
    }
    // Moves the settings out of the local holder, which ends here anyway.
    return std::move(*settings);
}

}  // namespace ViewNavigator::Infrastructure::Services::ViewSettingsLoaderService
