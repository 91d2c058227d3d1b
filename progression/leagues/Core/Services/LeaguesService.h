#pragma once
// The league ladder and the player's place on it. The current league is read from the repository
// once, on first use, and cached for the life of the service; every move stores it and publishes
// "OnLeagueChangeEvent" before it returns. Main thread only.
//
//   auto league = leagues->GetCurrent();
//   leagues->EndSeason(positionIndex, rankingSize);        // up, down or unchanged
//   if (leagues->UserCanAccess(car->MinimumLeagueRequired())) { ... }

#include "app/shared/bus/ApplicationEventBus.h"
#include "core/maybe/Maybe.h"
#include "progression/leagues/Core/Domain/League.h"
#include "progression/leagues/Core/Repositories/LeagueRepository.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvale::Features::Leagues::Core::Services {

class LeaguesService {
  public:
    // `leagues` is the ladder from the lowest league up; `defaultLeague` stands for any id the
    // ladder lacks and for a player who was never moved.
    LeaguesService(std::shared_ptr<Repositories::LeagueRepository> repository,
                   std::vector<Domain::League> leagues, Domain::League defaultLeague,
                   std::shared_ptr<Application::ApplicationEventBus> eventBus);

    Domain::League GetCurrent();
    // The league after the current one; the current one at the top.
    Domain::League GetNext();
    // The league before the current one; the current one at the bottom.
    Domain::League GetPrevious();
    // The first league of the ladder with that id, else the default league.
    Domain::League FindById(Domain::LeagueId id) const;

    // Moves `positions` steps along the ladder, stopping at its ends; stores and publishes the
    // result even when it did not change.
    Domain::League ShiftCurrentLeague(std::int32_t positions);
    Domain::League PromotePlayer() { return ShiftCurrentLeague(1); }
    Domain::League DescentPlayer() { return ShiftCurrentLeague(-1); }

    // The 1-based place a 0-based ranking index stands for.
    static std::int64_t IndexToPosition(std::int32_t playerIndexInRanking) {
        return static_cast<std::int64_t>(playerIndexInRanking) + 1;
    }
    // Promotes when the place is among the current league's top places, else relegates when it
    // is among its bottom places, else leaves the league as it is (nothing stored or published).
    Domain::League EndSeason(std::int32_t playerIndexInRanking, std::int32_t totalPlayersInRanking);

    // Both true when the current league's level is at least that of FindById(id): an id the
    // ladder lacks, None included, never locks anything.
    bool UserHasEqualOrBetterLeagueThan(Domain::LeagueId minimumLeagueRequired);
    bool UserCanAccess(Domain::LeagueId leagueId);

  private:
    // Index of the current league in the ladder; -1 when the ladder lacks it.
    std::int64_t CurrentIndex();
    Domain::League AtClampedIndex(std::int64_t index) const;

    std::shared_ptr<Repositories::LeagueRepository> repository_;
    std::vector<Domain::League> leagues_;
    Domain::League defaultLeague_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    Functional::Maybe::Maybe<Domain::League> current_;
};

}  // namespace Norvale::Features::Leagues::Core::Services
