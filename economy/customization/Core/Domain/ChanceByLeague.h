#pragma once
// How likely an opponent seen from a league drives a car: a draw weight, 0 or less for never.

#include "progression/leagues/Core/Domain/LeagueId.h"

#include <cstdint>

namespace Norvale::Features::Customization::Core::Domain {

struct ChanceByLeague {
    Leagues::Core::Domain::LeagueId LeagueId = Leagues::Core::Domain::LeagueId::None;
    std::int32_t ChanceToOwn = 0;
};

}  // namespace Norvale::Features::Customization::Core::Domain
