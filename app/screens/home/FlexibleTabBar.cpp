#include "app/screens/home/FlexibleTabBar.h"

namespace Norvale::Features::Home {

void FlexibleTabBar::Awake() {
    Apply(defaultConfiguration);
}

void FlexibleTabBar::Apply(const TabBarConfiguration& tabs) {
    tabBar->defaultTab = tabs.InitialTab;
    tabBar->tabViews = tabs.DefaultTabViews;
    tabBar->tabBarButtonTemplates = tabs.TabButtonTemplates;
}

}  // namespace Norvale::Features::Home
