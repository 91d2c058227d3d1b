#pragma once
// Right-answer boosters of the daily bonus: added to the server inventory, then logged as the
// Economy event "booster_earned" ("amount", "source" = "daily_bonus").

#include "app/shared/metrics/MetricsService.h"
#include "economy/dailybonus/Core/Domain/DayReward.h"
#include "game/boosters/Core/Actions/DepositBoosters.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::DailyBonus::Core::Domain {

class BoosterReward final : public DayReward {
  public:
    BoosterReward(std::int32_t amount,
                  std::shared_ptr<Boosters::Core::Actions::DepositBoosters> depositBoosters,
                  std::shared_ptr<Metrics::MetricsService> metricsService);

    std::int64_t Amount() const { return amount_; }

    // A failed deposit is reported with the error popup and ends without a value or a log.
    Reactive::Observable<Reactive::Unit> Deposit() override;
    void Visit(RewardVisitor& visitor) const override { visitor.Accept(*this); }

  private:
    std::int32_t amount_;
    std::shared_ptr<Boosters::Core::Actions::DepositBoosters> depositBoosters_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
};

}  // namespace Norvale::Features::DailyBonus::Core::Domain
