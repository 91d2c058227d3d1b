#pragma once
// The leagues feature at start-up: the stored current league and the ladder service over the
// league table, which start-up registers as `LeaguesConfigsProvider` before any module.

#include "app/di/GameModule.h"

namespace Norvale::Features::Leagues {

class LeaguesModule final : public Application::GameModule {
  public:
    // Throws "value is not present" when the league table has no Wood entry.
    void Initialize() override;
};

}  // namespace Norvale::Features::Leagues
