/*
 * Builds the home screen's object tree in code and registers the builder as a template. The tab
 * bar, the tab choice and the screen component share one root object, and the default tabs are
 * read from an asset as the tree is built.
 */
#include "app/screens/home/HomeTemplates.h"

#include "app/screens/home/FlexibleTabBar.h"
#include "app/screens/home/VantaHomeScreen.h"
#include "platform_if/resources/JsonAsset.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/ui/LayoutGroup.h"

namespace Norvale::Features::Home {
namespace {

TabBarConfiguration LoadTabs(const std::string& asset) {
    auto tabs = Engine::Resources::Load<TabBarConfiguration>(asset);
    // A missing asset fails here by name, before a home without tabs can be made.
    if (!tabs)
        throw System::InvalidOperationException("No tab bar configuration \"" + asset + "\".");
    return std::move(*tabs);
}

std::shared_ptr<Scene::GameObject> Child(Scene::World& world, const std::string& name,
                                         Scene::GameObject& parent) {
    auto child = world.CreateUIObject(name);
    child->Transform().SetParent(&parent.Transform(), false);
    return child;
}

std::shared_ptr<Scene::GameObject> BuildHomeScreen(Scene::World& world) {
    auto root = world.CreateUIObject(HomeScreenTemplate);
    auto tabBar = root->AddComponent<::ViewNavigator::Domain::TabBar>();
    tabBar->viewContainer = Child(world, "Tabs", *root);
    tabBar->tabBarButtonsContainer = Child(world, "TabBarButtons", *root);
    tabBar->tabBarButtonsContainer->AddComponent<UI::HorizontalLayoutGroup>();

    // Awake reads the fields set below, so they must be filled before it runs.
    auto tabs = root->AddComponent<FlexibleTabBar>();
    tabs->tabBar = tabBar;
    tabs->defaultConfiguration = LoadTabs(DefaultTabsAsset);

    // Only the button row is handed over, so hiding it leaves the open tab active.
    root->AddComponent<VantaHomeScreen>()->tabBar = tabBar->tabBarButtonsContainer;
    return root;
}

}  // namespace

void RegisterHomeTemplates(Scene::World& world) {
    world.RegisterTemplate(HomeScreenTemplate, BuildHomeScreen);
}

}  // namespace Norvale::Features::Home
