#pragma once
// Chooses the home tabs when the home screen is made, before its tab bar loads them: the default
// configuration, replaced whole by the configuration of each listed feature that is enabled, in
// list order, so the last enabled one decides. The choice holds for the life of the screen.

#include "app/screens/home/TabBarConfiguration.h"
#include "platform_if/scene/Component.h"
#include "toolkit/navigator/TabBar.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Home {

class FlexibleTabBar : public Scene::Component {
  public:
    // Set in the scene; `configuration` is index-aligned with `feature`.
    std::shared_ptr<::ViewNavigator::Domain::TabBar> tabBar;
    TabBarConfiguration defaultConfiguration;
    std::vector<std::string> feature;
    std::vector<TabBarConfiguration> configuration;

  protected:
    void Awake() override;

  private:
    void Apply(const TabBarConfiguration& tabs);
};

}  // namespace Norvale::Features::Home
