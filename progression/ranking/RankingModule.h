#pragma once
// The seasonal ranking at start-up: registers the claim gateway, ClaimReward, the in-memory
// cache, the ranking gateway, RefreshSeasonalRanking, GetSeasonalRanking and the countdown
// handler, in that order, then starts the handler. Needs the shared, sign-in, error handler and
// inventory modules' registrations.

#include "app/di/GameModule.h"

namespace Norvale::Features::Ranking {

class RankingModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Ranking
