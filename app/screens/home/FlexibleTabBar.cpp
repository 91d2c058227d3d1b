/*
 * Writes one whole tab set onto the tab bar on waking, then lets each enabled feature overwrite
 * it.
 */
#include "app/screens/home/FlexibleTabBar.h"

#include "app/di/DependencyManager.h"
#include "app/features/FeatureInterfaces.h"

#include <algorithm>

namespace Norvale::Features::Home {

void FlexibleTabBar::Awake() {
    Apply(defaultConfiguration);
    const auto features =
        Application::DependencyManager::Resolve<FeatureChecker::Domain::FeatureCheck>();
    // The shorter list sets the range: 3 names and 2 configurations give 2 checks, and the third
    // name is ignored.
    const std::size_t count = std::min(feature.size(), configuration.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (features->IsFeatureEnabled(feature[i])) Apply(configuration[i]);
    }
}

void FlexibleTabBar::Apply(const TabBarConfiguration& tabs) {
    tabBar->defaultTab = tabs.InitialTab;
    tabBar->tabViews = tabs.DefaultTabViews;
    tabBar->tabBarButtonTemplates = tabs.TabButtonTemplates;
}

}  // namespace Norvale::Features::Home
