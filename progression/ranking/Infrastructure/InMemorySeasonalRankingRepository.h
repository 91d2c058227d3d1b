#pragma once
// The ranking cache: empty at creation, replaced whole by each Put, never cleared.

#include "progression/ranking/Core/Repositories/SeasonalRankingRepository.h"

#include <utility>

namespace Norvale::Features::Ranking::Infrastructure {

class InMemorySeasonalRankingRepository final
    : public Core::Repositories::SeasonalRankingRepository {
  public:
    Functional::Maybe::Maybe<Core::Domain::SeasonalRankingPtr> Get() const override {
        return ranking_;
    }
    void Put(Core::Domain::SeasonalRankingPtr ranking) override {
        ranking_ = Functional::Maybe::ToMaybe(std::move(ranking));
    }

  private:
    Functional::Maybe::Maybe<Core::Domain::SeasonalRankingPtr> ranking_;
};

}  // namespace Norvale::Features::Ranking::Infrastructure
