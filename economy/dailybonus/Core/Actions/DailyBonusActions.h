#pragma once
// What features ask of the daily bonus: the summary of today, and the claim of today's reward.

#include "core/maybe/Maybe.h"
#include "economy/dailybonus/Core/Domain/DailyBonusSummary.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>

namespace Norvale::Features::DailyBonus::Core::Actions {

class GetDailyBonus {
  public:
    virtual ~GetDailyBonus() = default;
    // Nothing once the seventh reward has been claimed.
    virtual Functional::Maybe::Maybe<Domain::DailyBonusSummary> Execute() = 0;
};

class ClaimDailyBonus {
  public:
    virtual ~ClaimDailyBonus() = default;
    // Pays `reward` and records the claim; one unit once paid. Ends without a value, paying
    // nothing, when today is already claimed or the bonus is over.
    virtual Reactive::Observable<Reactive::Unit> Execute(
        std::shared_ptr<Domain::DayReward> reward) = 0;
};

}  // namespace Norvale::Features::DailyBonus::Core::Actions
