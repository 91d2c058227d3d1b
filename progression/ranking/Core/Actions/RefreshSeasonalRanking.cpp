/*
 * Fetches the ranking through the gateway and stores it in the repository on its way to the
 * caller.
 */
#include "progression/ranking/Core/Actions/RefreshSeasonalRanking.h"

#include <utility>

namespace Norvale::Features::Ranking::Core::Actions {

RefreshSeasonalRanking::RefreshSeasonalRanking(
    std::shared_ptr<Services::SeasonalRankingGateway> gateway,
    std::shared_ptr<Repositories::SeasonalRankingRepository> repository)
    : gateway_(std::move(gateway)), repository_(std::move(repository)) {}

Reactive::Observable<Domain::SeasonalRankingPtr> RefreshSeasonalRanking::Execute() {
    // The callback shares ownership of the repository, so it works even after this action is gone.
    // A failed fetch skips it and leaves the stored ranking as it was.
    return gateway_->GetSeasonalRanking().Do(
        [repository = repository_](const Domain::SeasonalRankingPtr& ranking) {
            repository->Put(ranking);
        });
}

}  // namespace Norvale::Features::Ranking::Core::Actions
