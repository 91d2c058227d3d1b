#pragma once
// What the end-of-season presenter sees of its popup: the continue and claim buttons, the three
// stages (show, claim, league outcome) and the chest of the player's tier.

#include "app/shared/ui/Presentable.h"
#include "platform_if/scene/Event.h"
#include "progression/ranking/Core/Domain/RankingTier.h"
#include "progression/ranking/EndSeason/LeagueChange.h"

#include <cstdint>

namespace Norvale::Features::EndSeason::Presentation {

class EndSeasonScreen : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnContinue() = 0;
    virtual Scene::Event<>& OnClaim() = 0;
    virtual void Close() = 0;
    virtual void SwitchToClaimStage() = 0;
    virtual void SwitchToShowStage() = 0;
    virtual void SwitchToLeagueStage(LeagueChange leagueChange) = 0;
    // Gold, Silver and Bronze show their chest; any other tier hides the reward.
    virtual void ShowChest(Ranking::Core::Domain::RankingTier positionTier,
                           std::int64_t boostersAwarded, std::int64_t coinsAwarded) = 0;
};

}  // namespace Norvale::Features::EndSeason::Presentation
