#pragma once
// Published each time the player is moved along the ladder (also when a move stops at an end).

#include "core/json/JsonRecord.h"
#include "progression/leagues/Core/Domain/League.h"

namespace Norvale::Features::Leagues::Core::Domain {

struct OnLeagueChangeEvent {
    static constexpr const char* Topic = "OnLeagueChangeEvent";
    // The league the player has just been moved to.
    League NewLeague;
};
NORVALE_JSON_RECORD(OnLeagueChangeEvent, NewLeague)

}  // namespace Norvale::Features::Leagues::Core::Domain
