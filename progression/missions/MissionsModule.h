#pragma once
// Registers missions: the player's counters, the platform adapter, the three actions and the
// won-race listener, which it starts.

#include "app/di/GameModule.h"

namespace Norvale::Features::Missions {

class MissionsModule final : public Application::GameModule {
  public:
    void Initialize() override;

  private:
    static void ListenEvents();
};

}  // namespace Norvale::Features::Missions
