#pragma once
// Registers the daily bonus: the rewards, the stored progress, the summary, the claim and the
// per-run race counter, which it starts.

#include "app/di/GameModule.h"

namespace Norvale::Features::DailyBonus {

class DailyBonusModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::DailyBonus
