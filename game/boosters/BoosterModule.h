#pragma once
// The booster back-end calls at start-up: registers BoosterGateway (HttpBoosterGateway),
// ClaimBoost, GetBoosterInfo and DepositBoosters, in that order. Needs the shared, sign-in, error
// handler and inventory modules' registrations. The daily bonus registers DayRewardsProvider.
//
// - Every call is reported with the error popup on failure and then ends without a value:
//   `ClaimBoost::Execute(gameId, extraCoins)` deposits the coins ("boost") and publishes
//   "UserDuplicatedScoreInternalEvent" before its unit; `DepositBoosters::Execute(n)` refreshes the
//   inventory before its unit. The daily bonus's rewards (`economy/dailybonus/Core/Domain/`:
//   `CoinReward`, `CarReward`, `BoosterReward`, `RewardVisitor`) pay on each `Deposit()`
//   subscription.
// - Test back-end: "/kb/<world>/user/<id>/game/<gameId>/booster" (GET: 204 without a body, or
//   {"boostable_score": n} once set with `Control("POST", "booster/<id>/<gameId>",
//   {{"boostable_score", n}})`; POST: the claim, "payment_type=VIDEO_REWARD" and a JSON object
//   body) and "/kb/<world>/user/<id>/cars/dailybonus"; the world's journal entries carry "query".

#include "app/di/GameModule.h"

namespace Norvale::Features::Boosters {

class BoosterModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Boosters
