#pragma once
// The first screen: shows the logo of the game language while its presenter signs the player in
// and gets the game ready, then gives way to the home screen. Each showing is a fresh instance
// (SplashScreenProvider::View), which destroys its own object when it is unloaded.

#include "app/screens/splash/SplashScreen.h"
#include "platform_if/ui/Image.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Splash {

class SplashScreenPresenter;

struct SpriteForLanguage {
    std::string Language;
    std::string Sprite;
};

class VantaSplashScreen : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                          public SplashScreen {
  public:
    // Set in the scene.
    std::shared_ptr<UI::Image> logoImage;
    std::string defaultLogo;
    std::vector<SpriteForLanguage> logos;

    Scene::Event<>& OnShow() override { return onShow_; }
    Scene::Event<>& OnHide() override { return onHide_; }
    void NavigateToGame() override;

  protected:
    void DidLoad() override;
    void DidAppear() override;
    void WillDisappear() override;
    void DidUnload() override;

  private:
    Scene::Event<> onShow_;
    Scene::Event<> onHide_;
    std::shared_ptr<SplashScreenPresenter> presenter_;
};

}  // namespace Norvale::Features::Splash
