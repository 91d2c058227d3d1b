#pragma once
// The lives a player has now and when the next one comes back (Nothing when none is on its way).

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/DateTime.h"

#include <cstdint>

namespace Norvale::Features::Lives {

struct LivesSummary {
    std::int32_t CurrentlyAvailableLives = 0;
    Functional::Maybe::Maybe<System::DateTime> NextLifeRecharge;
};

}  // namespace Norvale::Features::Lives
