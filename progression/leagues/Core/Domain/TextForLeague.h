#pragma once
// A league and the translation key shown for it (the ranking list's separators).

#include "core/json/JsonRecord.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

#include <string>

namespace Norvale::Features::Leagues::Core::Domain {

struct TextForLeague {
    Domain::LeagueId LeagueId = Domain::LeagueId::None;
    std::string Tid;
};
NORVALE_JSON_RECORD(TextForLeague, LeagueId, Tid)

}  // namespace Norvale::Features::Leagues::Core::Domain
