/*
 * Couples a coin amount with the action that pays it, so one object serves both a visitor that
 * needs the amount and a claim that deposits it.
 */
#pragma once
// Coins of the daily bonus, paid with the source "daily_bonus".

#include "economy/dailybonus/Core/Domain/DayReward.h"
#include "economy/inventory/Core/Actions/CoinActions.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::DailyBonus::Core::Domain {

class CoinReward final : public DayReward {
  public:
    CoinReward(std::uint64_t amount,
               std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins);

    std::uint64_t Amount() const { return amount_; }

    Reactive::Observable<Reactive::Unit> Deposit() override;
    void Visit(RewardVisitor& visitor) const override { visitor.Accept(*this); }

  private:
    // Unsigned here but cast to std::int64_t when paid, so it has to stay within the signed range.
    std::uint64_t amount_;
    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins_;
};

}  // namespace Norvale::Features::DailyBonus::Core::Domain
