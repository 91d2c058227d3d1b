#pragma once
// Registers lives: the per-user repository, the fixed constants, the rules and the gate before
// a race. Starts nothing.

#include "app/di/GameModule.h"

namespace Norvale::Features::Lives {

class LivesModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Lives
