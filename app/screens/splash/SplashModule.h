#pragma once
// The splash's module: the splash resolves what it needs when it is shown.

#include "app/di/GameModule.h"

namespace Norvale::Features::Splash {

class SplashModule final : public Application::GameModule {
  public:
    void Initialize() override {}
};

}  // namespace Norvale::Features::Splash
