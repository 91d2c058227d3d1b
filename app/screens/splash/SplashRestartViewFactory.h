#pragma once
// Where the client restarts when the player accepts the error popup: a new splash, which runs the
// start-up sequence again.

#include "app/errors/RestartViewFactory.h"
#include "app/screens/splash/SplashScreenProvider.h"

namespace Norvale::Features::Splash {

class SplashRestartViewFactory final : public Application::Errors::RestartViewFactory {
  public:
    std::shared_ptr<::ViewNavigator::Domain::View> Create() override {
        return SplashScreenProvider::View();
    }
};

}  // namespace Norvale::Features::Splash
