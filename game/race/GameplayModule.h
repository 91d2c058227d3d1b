#pragma once
// The race at start-up: registers the delayed executor the race presenters use, the WebSocket
// gateway, the race service and its three actions. The service is built on first use, with one
// gateway for the whole application.

#include "app/di/GameModule.h"

namespace Norvale::Features::Gameplay {

class GameplayModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Gameplay
