#pragma once
// The current league in the signed-in player's storage, as its name under "PlayerCurrentLeague".
// A stored text that is not exactly a league name reads as `None` (present), which the service
// resolves to its default league.

#include "app/di/Constructors.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "progression/leagues/Core/Repositories/LeagueRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Leagues::Infrastructure {

class LocalLeagueRepository final : public Core::Repositories::LeagueRepository {
  public:
    static constexpr const char* Key = "PlayerCurrentLeague";

    using Constructors = std::tuple<Application::Ctor<Application::UserLocalStorage>>;
    explicit LocalLeagueRepository(std::shared_ptr<Application::UserLocalStorage> storage);

    Functional::Maybe::Maybe<Core::Domain::LeagueId> GetCurrent() override;
    void SetCurrent(Core::Domain::LeagueId leagueId) override;

  private:
    std::shared_ptr<Application::UserLocalStorage> storage_;
};

}  // namespace Norvale::Features::Leagues::Infrastructure
