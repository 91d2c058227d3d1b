/*
 * Wires the ranking's gateways, cache, actions and event handler into the dependency container,
 * then sets the handler running. Interfaces are bound to their implementations, while the actions
 * and the handler are registered under their own types.
 */
#include "progression/ranking/RankingModule.h"

#include "app/di/DependencyManager.h"
#include "progression/ranking/Core/Actions/ClaimReward.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "progression/ranking/Infrastructure/HttpClaimSeasonalRankingRewardGateway.h"
#include "progression/ranking/Infrastructure/HttpSeasonalRankingGateway.h"
#include "progression/ranking/Infrastructure/InMemorySeasonalRankingRepository.h"
#include "progression/ranking/Infrastructure/RankingEventHandler.h"

namespace Norvale::Features::Ranking {

void RankingModule::Initialize() {
    using Application::DependencyManager;
    using namespace Core;
    using namespace Infrastructure;

    // Callers ask for the interface; the HTTP class is named only here, so another implementation
    // can be bound without touching them.
    DependencyManager::Register<Services::ClaimSeasonalRankingRewardGateway,
                                HttpClaimSeasonalRankingRewardGateway>();
    DependencyManager::Register<Actions::ClaimReward>();
    DependencyManager::Register<Repositories::SeasonalRankingRepository,
                                InMemorySeasonalRankingRepository>();
    DependencyManager::Register<Services::SeasonalRankingGateway, HttpSeasonalRankingGateway>();
    DependencyManager::Register<Actions::RefreshSeasonalRanking>();
    DependencyManager::Register<Actions::GetSeasonalRanking>();
    DependencyManager::Register<RankingEventHandler>();

    // Comes last: the handler can be resolved only once it is registered, and by now the ranking's
    // own types are registered too.
    DependencyManager::Resolve<RankingEventHandler>()->Start();
}

}  // namespace Norvale::Features::Ranking
