#pragma once
// The home screen's component beside its tab bar: shows and hides the row of tab buttons.

#include "app/screens/home/HomeScreen.h"
#include "app/screens/home/HomeScreenPresenter.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"

#include <memory>

namespace Norvale::Features::Home {

class VantaHomeScreen : public Scene::Component, public HomeScreen {
  public:
    // The layout object that holds the tab buttons; set in the scene.
    std::shared_ptr<Scene::GameObject> tabBar;

    void HideTabBar() override;
    void ShowTabBar() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::unique_ptr<HomeScreenPresenter> presenter_;
};

}  // namespace Norvale::Features::Home
