/*
 * Keeps the current league as text in the player's storage, written and parsed by league name.
 */
#include "progression/leagues/Infrastructure/LocalLeagueRepository.h"

#include <utility>

namespace Norvale::Features::Leagues::Infrastructure {

using Core::Domain::LeagueId;

LocalLeagueRepository::LocalLeagueRepository(std::shared_ptr<Application::UserLocalStorage> storage)
    : storage_(std::move(storage)) {}

Functional::Maybe::Maybe<LeagueId> LocalLeagueRepository::GetCurrent() {
    // Tested first so that a player who was never moved gives Nothing, which stays distinct from a
    // stored text that gives None.
    if (!storage_->HasKey(Key)) return Functional::Maybe::Nothing;
    return Functional::Maybe::ToMaybe(
        Core::Domain::ParseLeagueId(storage_->GetString(Key)).OrElse(LeagueId::None));
}

void LocalLeagueRepository::SetCurrent(LeagueId leagueId) {
    storage_->SetString(Key, Core::Domain::ToString(leagueId));
}

}  // namespace Norvale::Features::Leagues::Infrastructure
