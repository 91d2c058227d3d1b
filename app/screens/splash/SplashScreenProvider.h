#pragma once
// The splash: a new instance on every call, and its presenter.

#include "app/screens/splash/SplashScreen.h"
#include "app/screens/splash/SplashScreenPresenter.h"
#include "app/screens/splash/VantaSplashScreen.h"

#include <memory>

namespace Norvale::Features::Splash::SplashScreenProvider {

inline constexpr const char* ViewId = "SplashScreen";

// A new copy of the view settings' "SplashScreen" template under the views canvas.
std::shared_ptr<VantaSplashScreen> View();
// Builds the presenter from the registry, attached to the screen's show and hide events; the
// screen keeps it.
std::shared_ptr<SplashScreenPresenter> Presenter(SplashScreen& screen);

}  // namespace Norvale::Features::Splash::SplashScreenProvider
