#pragma once
// The seasonal ranking at start-up: registers the claim gateway, ClaimReward, the in-memory
// cache, the ranking gateway, RefreshSeasonalRanking, GetSeasonalRanking and the countdown
// handler, in that order, then starts the handler. Needs the shared, sign-in, error handler and
// inventory modules' registrations.
//
// - It refreshes the cache on every "CountdownEvent".
// - Read the cache with `GetSeasonalRanking::Execute()` (a `Maybe<SeasonalRankingPtr>`, shared and
//   immutable); fetch with `RefreshSeasonalRanking::Execute()` (sent on subscription; each reply
//   replaces the cache in arrival order; a failure is reported with the popup and ends empty).
// - `ClaimReward::Execute(tier)` yields once the server took the collect (in `Development` also
//   when it refused) and has then deposited the tier's coins; the follow-up fetch runs on its own
//   and its failure never undoes the claim. `HttpClaimSeasonalRankingRewardGateway` takes the
//   `BuildType` as a last argument in tests.
// - The reply mapping is `Infrastructure::SeasonalRankingMapper::FromReplyText(text)`; every fault
//   of the reply throws.
// - Test back-end: "/kb/<world>/user/<id>/ranking/status" and ".../ranking/collect"; set the season
//   with `Control("POST", "ranking/<id>", {{"season", {...}}})` or `{{"body", "<raw>"}}`; make them
//   fail with the world's faults (`Fault({{"method","POST"},{"path","/user/<id>/ranking/collect"},
//   {"kind","status"},{"status",500}})`).

#include "app/di/GameModule.h"

namespace Norvale::Features::Ranking {

class RankingModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Ranking
