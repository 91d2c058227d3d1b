#pragma once
// The splash as its presenter sees it: the moments it is shown and hidden, and the way on to the
// game.

#include "platform_if/scene/Event.h"

namespace Norvale::Features::Splash {

class SplashScreen {
  public:
    virtual ~SplashScreen() = default;
    virtual Scene::Event<>& OnShow() = 0;
    virtual Scene::Event<>& OnHide() = 0;
    // The home screen replaces everything on the splash's navigator, without transition.
    virtual void NavigateToGame() = 0;
};

}  // namespace Norvale::Features::Splash
