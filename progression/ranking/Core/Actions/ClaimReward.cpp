/*
 * Ties the coin deposit to the server's answer, as a side effect on the observable handed to the
 * caller.
 */
#include "progression/ranking/Core/Actions/ClaimReward.h"

#include "progression/ranking/Core/Domain/SeasonCoinReward.h"

#include <utility>

namespace Norvale::Features::Ranking::Core::Actions {

ClaimReward::ClaimReward(
    std::shared_ptr<Services::ClaimSeasonalRankingRewardGateway> gateway,
    std::shared_ptr<Inventory::Core::Services::CoinsRewardsService> coinsRewards)
    : gateway_(std::move(gateway)), coinsRewards_(std::move(coinsRewards)) {}

Reactive::Observable<Reactive::Unit> ClaimReward::Execute(Domain::RankingTier positionTier) {
    // Holds the coins service itself and not this action, so the observable may outlive the
    // action. A claim that fails skips the callback and deposits nothing.
    return gateway_->Claim().Do([coinsRewards = coinsRewards_, positionTier](Reactive::Unit) {
        coinsRewards->OnEndSeason(Domain::CoinsForEndingSeason(positionTier));
    });
}

}  // namespace Norvale::Features::Ranking::Core::Actions
