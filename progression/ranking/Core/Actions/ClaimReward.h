#pragma once
// Collects the ended season's reward: once the server has taken the collect, the tier's coins are
// deposited ("end_season_reward") and the unit passes on. The server credits the boosters itself.

#include "app/di/Constructors.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "progression/ranking/Core/Domain/RankingTier.h"
#include "progression/ranking/Core/Services/ClaimSeasonalRankingRewardGateway.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Ranking::Core::Actions {

class ClaimReward {
  public:
    using Constructors =
        std::tuple<Application::Ctor<Services::ClaimSeasonalRankingRewardGateway,
                                     Inventory::Core::Services::CoinsRewardsService>>;
    ClaimReward(std::shared_ptr<Services::ClaimSeasonalRankingRewardGateway> gateway,
                std::shared_ptr<Inventory::Core::Services::CoinsRewardsService> coinsRewards);

    Reactive::Observable<Reactive::Unit> Execute(Domain::RankingTier positionTier);

  private:
    std::shared_ptr<Services::ClaimSeasonalRankingRewardGateway> gateway_;
    std::shared_ptr<Inventory::Core::Services::CoinsRewardsService> coinsRewards_;
};

}  // namespace Norvale::Features::Ranking::Core::Actions
