/*
 * Finds a view's template by loading the settings and scanning them in order; a loader exception
 * passes straight through to the caller.
 */
#include "toolkit/navigator/ViewSettingsProvider.h"

#include "toolkit/navigator/ViewSettingsLoaderService.h"

namespace ViewNavigator::Infrastructure::Services::ViewSettingsProvider {

Functional::Maybe::Maybe<std::string> GetViewTemplate(const std::string& viewName) {
    const ScripteableViewsSettings settings = ViewSettingsLoaderService::Load();
    for (const ViewSetting& setting : settings.Settings) {
        if (setting.ViewName == viewName) return Functional::Maybe::ToMaybe(setting.ViewTemplate);
    }
    // Covers both an empty list and a name no entry has.
    return Functional::Maybe::Nothing;
}

}  // namespace ViewNavigator::Infrastructure::Services::ViewSettingsProvider
