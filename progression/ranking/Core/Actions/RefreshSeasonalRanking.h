#pragma once
// A fresh fetch of the ranking that replaces the cache before passing the ranking on. Fetches
// are neither merged nor cancelled: each reply replaces the cache in the order replies arrive.

#include "app/di/Constructors.h"
#include "progression/ranking/Core/Repositories/SeasonalRankingRepository.h"
#include "progression/ranking/Core/Services/SeasonalRankingGateway.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Ranking::Core::Actions {

class RefreshSeasonalRanking {
  public:
    using Constructors = std::tuple<Application::Ctor<Services::SeasonalRankingGateway,
                                                      Repositories::SeasonalRankingRepository>>;
    RefreshSeasonalRanking(std::shared_ptr<Services::SeasonalRankingGateway> gateway,
                           std::shared_ptr<Repositories::SeasonalRankingRepository> repository);
    virtual ~RefreshSeasonalRanking() = default;

    // The request goes out when the stream is subscribed.
    virtual Reactive::Observable<Domain::SeasonalRankingPtr> Execute();

  private:
    std::shared_ptr<Services::SeasonalRankingGateway> gateway_;
    std::shared_ptr<Repositories::SeasonalRankingRepository> repository_;
};

}  // namespace Norvale::Features::Ranking::Core::Actions
