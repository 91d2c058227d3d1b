/*
 * Reads the ranking from the repository without asking the server; RefreshSeasonalRanking is the
 * action that fetches one and puts it there.
 */
#pragma once
// The cached ranking, at once: Nothing until the first successful fetch.

#include "app/di/Constructors.h"
#include "progression/ranking/Core/Repositories/SeasonalRankingRepository.h"

#include <memory>
#include <tuple>
#include <utility>

namespace Norvale::Features::Ranking::Core::Actions {

class GetSeasonalRanking {
  public:
    using Constructors = std::tuple<Application::Ctor<Repositories::SeasonalRankingRepository>>;
    explicit GetSeasonalRanking(std::shared_ptr<Repositories::SeasonalRankingRepository> repository)
        : repository_(std::move(repository)) {}

    // Keeps no copy here, so each call asks the repository again and a ranking put there in the
    // meantime shows up in the next call.
    Functional::Maybe::Maybe<Domain::SeasonalRankingPtr> Execute() const {
        return repository_->Get();
    }

  private:
    std::shared_ptr<Repositories::SeasonalRankingRepository> repository_;
};

}  // namespace Norvale::Features::Ranking::Core::Actions
