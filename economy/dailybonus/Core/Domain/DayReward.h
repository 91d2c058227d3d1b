#pragma once
// One day's reward of the daily bonus, and the visitor over its three kinds.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

namespace Norvale::Features::DailyBonus::Core::Domain {

class CarReward;
class CoinReward;
class BoosterReward;

class RewardVisitor {
  public:
    virtual ~RewardVisitor() = default;
    virtual void Accept(const CarReward& reward) = 0;
    virtual void Accept(const CoinReward& reward) = 0;
    virtual void Accept(const BoosterReward& reward) = 0;
};

class DayReward {
  public:
    virtual ~DayReward() = default;
    // Yields one unit once the reward has been paid, then completes; each subscription pays.
    virtual Reactive::Observable<Reactive::Unit> Deposit() = 0;
    // Calls the visitor's overload for this reward's kind.
    virtual void Visit(RewardVisitor& visitor) const = 0;
};

}  // namespace Norvale::Features::DailyBonus::Core::Domain
