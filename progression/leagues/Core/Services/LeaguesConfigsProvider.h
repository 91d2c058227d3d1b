#pragma once
// The league table as leagues: the ladder in order and each league by id.

#include "progression/leagues/Core/Domain/League.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

#include <vector>

namespace Norvale::Features::Leagues::Core::Services {

class LeaguesConfigsProvider {
  public:
    virtual ~LeaguesConfigsProvider() = default;

    // One league per table entry, lowest first, each with its index as level.
    virtual std::vector<Domain::League> GetLeagues() const = 0;
    // The first entry with that id, at level 0 whatever its place; throws "value is not present"
    // when the table lacks the id.
    virtual Domain::League GetLeague(Domain::LeagueId id) const = 0;
};

}  // namespace Norvale::Features::Leagues::Core::Services
