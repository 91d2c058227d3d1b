/*
 * Registers SplashAuthenticate as the splash's Authenticate, which has to happen before anything
 * resolves that interface.
 */
#include "app/screens/splash/SplashConfiguration.h"

#include "app/di/DependencyManager.h"
#include "app/screens/splash/SplashAuthenticate.h"

namespace Norvale::Features::Splash {

void SplashConfiguration::Initialize() {
    Application::DependencyManager::Register<Authenticate, SplashAuthenticate>();
}

}  // namespace Norvale::Features::Splash
