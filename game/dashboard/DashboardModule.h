#pragma once
// The dashboard's module: registers what the dashboard asks of the game's own layers over the
// game's services (resolved when the dashboard is first made, so their modules may come later).

#include "app/di/GameModule.h"

namespace Norvale::Features::Dashboard {

class DashboardModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Dashboard
