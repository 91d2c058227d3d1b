#pragma once
// The home screen's module: the screen resolves what it needs when it is made.

#include "app/di/GameModule.h"

namespace Norvale::Features::Home {

class HomeModule final : public Application::GameModule {
  public:
    void Initialize() override {}
};

}  // namespace Norvale::Features::Home
