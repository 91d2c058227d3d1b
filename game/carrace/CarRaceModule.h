#pragma once
// The car race has no services of its own: its scene component builds the presenter from what the
// race and the application register. The module is kept so the feature has an entry point like
// every other, but it is left out of the start-up list.

#include "app/di/GameModule.h"

namespace Norvale::Features::Gameplay::CarRace {

class CarRaceModule final : public Application::GameModule {
  public:
    void Initialize() override {}
};

}  // namespace Norvale::Features::Gameplay::CarRace
