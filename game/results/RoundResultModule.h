#pragma once
// The round result's module: the screen resolves what it needs itself, so nothing is registered.

#include "app/di/GameModule.h"

namespace Norvale::Features::Gameplay::RoundResult {

class RoundResultModule final : public Application::GameModule {
  public:
    void Initialize() override {}
};

}  // namespace Norvale::Features::Gameplay::RoundResult
