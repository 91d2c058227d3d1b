#include "app/startup/GameModules.h"

#include "app/auth/AuthenticationModule.h"
#include "app/features/audio/AudioModule.h"
#include "app/features/displayname/DisplayNameModule.h"
#include "app/features/facebook/FacebookModule.h"
#include "app/screens/home/HomeModule.h"
#include "app/screens/splash/SplashConfiguration.h"
#include "app/screens/splash/SplashModule.h"

namespace Norvale::Application {

std::vector<std::shared_ptr<GameModule>> CreateGameModules() {
    // The order is the contract between features: keep it; a new module goes at its place.
    return {
        std::make_shared<Features::Audio::AudioModule>(),
        std::make_shared<Features::Splash::SplashModule>(),
        std::make_shared<AuthenticationModule>(),
        std::make_shared<Features::Splash::SplashConfiguration>(),
        std::make_shared<Features::Facebook::FacebookModule>(),
        std::make_shared<Features::DisplayName::DisplayNameModule>(),
        std::make_shared<Features::Home::HomeModule>(),
    };
}

}  // namespace Norvale::Application
