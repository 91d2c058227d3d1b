#pragma once
// Where the player's current league is kept.

#include "core/maybe/Maybe.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

namespace Norvale::Features::Leagues::Core::Repositories {

class LeagueRepository {
  public:
    virtual ~LeagueRepository() = default;

    // Nothing until the player is first moved.
    virtual Functional::Maybe::Maybe<Domain::LeagueId> GetCurrent() = 0;
    virtual void SetCurrent(Domain::LeagueId leagueId) = 0;
};

}  // namespace Norvale::Features::Leagues::Core::Repositories
