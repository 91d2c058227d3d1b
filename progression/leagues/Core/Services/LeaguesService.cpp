/*
 * Keeps the player's place on the ladder and moves it when a season ends. The current league is
 * read from the repository once and then cached; every move goes through one method that updates
 * the cache, the repository and the event bus together. Neighbours are found by index in the
 * league list, which therefore has to be ordered from lowest to highest.
 */
#include "progression/leagues/Core/Services/LeaguesService.h"

#include "progression/leagues/Core/Domain/OnLeagueChangeEvent.h"

#include <algorithm>
#include <utility>

namespace Norvale::Features::Leagues::Core::Services {

using Domain::League;
using Domain::LeagueId;

LeaguesService::LeaguesService(std::shared_ptr<Repositories::LeagueRepository> repository,
                               std::vector<League> leagues, League defaultLeague,
                               std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : repository_(std::move(repository)),
      leagues_(std::move(leagues)),
      defaultLeague_(defaultLeague),
      eventBus_(std::move(eventBus)) {}

League LeaguesService::GetCurrent() {
    if (current_.IsNothing()) {
        const auto stored = repository_->GetCurrent();
        // A player with nothing stored gets the default league, and so does a stored id missing
        // from the ladder. The default is only cached here, not written back.
        current_ = Functional::Maybe::ToMaybe(stored.HasValue() ? FindById(stored.Value())
                                                                : defaultLeague_);
    }
    return current_.Value();
}

League LeaguesService::GetNext() {
    return AtClampedIndex(CurrentIndex() + 1);
}

League LeaguesService::GetPrevious() {
    return AtClampedIndex(CurrentIndex() - 1);
}

League LeaguesService::FindById(LeagueId id) const {
    const auto found = std::find_if(leagues_.begin(), leagues_.end(),
                                    [id](const League& league) { return league.LeagueId() == id; });
    return found == leagues_.end() ? defaultLeague_ : *found;
}

League LeaguesService::ShiftCurrentLeague(std::int32_t positions) {
    // The index is clamped, so on a ladder of 7 a move up from index 6 stays at 6 and is still
    // stored and published.
    const League shifted = AtClampedIndex(CurrentIndex() + positions);
    current_ = Functional::Maybe::ToMaybe(shifted);
    repository_->SetCurrent(shifted.LeagueId());
    // Published last, so a listener that asks for the current league already gets the new one.
    eventBus_->Publish(Domain::OnLeagueChangeEvent{shifted});
    return shifted;
}

League LeaguesService::EndSeason(std::int32_t playerIndexInRanking,
                                 std::int32_t totalPlayersInRanking) {
    const League current = GetCurrent();
    // Wide arithmetic: the last index of a full 32-bit ranking is not promoted by wrapping over.
    const std::int64_t position = IndexToPosition(playerIndexInRanking);
    // With 5 promoting, 10 descending and 50 players, places 1 to 5 move up and 41 to 50 move
    // down. Promotion is tested first and wins where the two ranges overlap in a small ranking.
    if (position <= current.TopPromoting()) return ShiftCurrentLeague(1);
    // Without the first test, a place beyond the total, such as 1 of 0, would be relegated even
    // where nobody moves down.
    if (current.BottomDescendant() >= 1 &&
        position > static_cast<std::int64_t>(totalPlayersInRanking) - current.BottomDescendant()) {
        return ShiftCurrentLeague(-1);
    }
    // A player who stays put causes no write and no event.
    return current;
}

bool LeaguesService::UserHasEqualOrBetterLeagueThan(LeagueId minimumLeagueRequired) {
    // Compares levels, not ids; a required id missing from the ladder is judged by the default
    // league's level.
    return GetCurrent().IsEqualOrBetterThan(FindById(minimumLeagueRequired));
}

bool LeaguesService::UserCanAccess(LeagueId leagueId) {
    return UserHasEqualOrBetterLeagueThan(leagueId);
}

std::int64_t LeaguesService::CurrentIndex() {
    const League current = GetCurrent();
    const auto found = std::find(leagues_.begin(), leagues_.end(), current);
    // The search matches by id. When the default league is not on the ladder the result is -1, so
    // the next league is index 0, and the previous one is clamped from -2 to 0 as well.
    return found == leagues_.end() ? -1 : found - leagues_.begin();
}

League LeaguesService::AtClampedIndex(std::int64_t index) const {
    // The clamp needs a last index of at least 0, so an empty ladder is answered before it.
    if (leagues_.empty()) return defaultLeague_;
    const auto last = static_cast<std::int64_t>(leagues_.size()) - 1;
    return leagues_[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last))];
}

}  // namespace Norvale::Features::Leagues::Core::Services
