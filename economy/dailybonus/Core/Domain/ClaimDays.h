#pragma once
// Whole server days between the last claim and now, by the dates' day numbers, so that a year's
// end counts as one day and a claim a year ago as long past. Nothing without a claim, and for a
// claim dated after now (a clock set back).

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/DateTime.h"
#include "platform_if/runtime/TimeSpan.h"

#include <cstdint>

namespace Norvale::Features::DailyBonus::Core::Domain {

inline Functional::Maybe::Maybe<std::int64_t> DaysSinceLastClaim(
    const Functional::Maybe::Maybe<System::DateTime>& lastClaim, const System::DateTime& now) {
    if (lastClaim.IsNothing()) return Functional::Maybe::Nothing;
    const std::int64_t days = now.Ticks() / System::TimeSpan::TicksPerDay -
                              lastClaim.Value().Ticks() / System::TimeSpan::TicksPerDay;
    if (days < 0) return Functional::Maybe::Nothing;
    return Functional::Maybe::ToMaybe(days);
}

}  // namespace Norvale::Features::DailyBonus::Core::Domain
