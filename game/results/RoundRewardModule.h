#pragma once
// The round reward's module: the screen builds its presenter from the registry when it is made,
// so nothing is registered.

#include "app/di/GameModule.h"

namespace Norvale::Features::Gameplay::RoundReward {

class RoundRewardModule final : public Application::GameModule {
  public:
    void Initialize() override {}
};

}  // namespace Norvale::Features::Gameplay::RoundReward
