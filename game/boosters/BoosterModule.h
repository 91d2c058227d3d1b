#pragma once
// The booster back-end calls at start-up: registers BoosterGateway (HttpBoosterGateway),
// ClaimBoost, GetBoosterInfo and DepositBoosters, in that order. Needs the shared, sign-in, error
// handler and inventory modules' registrations. The daily bonus registers DayRewardsProvider.

#include "app/di/GameModule.h"

namespace Norvale::Features::Boosters {

class BoosterModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Boosters
