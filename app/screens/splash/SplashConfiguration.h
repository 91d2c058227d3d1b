#pragma once
// Binds the splash's sign-in to the authentication action.

#include "app/di/GameModule.h"

namespace Norvale::Features::Splash {

class SplashConfiguration final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Splash
