#pragma once
// The round reward screen as its presenter sees it: the race's end when it appears, the claim,
// watch-video and continue buttons, which buttons to offer, the two counting cards, the transfer
// of the trophies into the ranking and the coin counter. Streams yield one unit when their count
// ends.

#include "app/shared/ui/Presentable.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/scene/Event.h"
#include "progression/ranking/Core/Domain/RankingPosition.h"

#include <cstdint>

namespace Norvale::Features::Gameplay::RoundReward {

class RoundRewardScreen : public Application::SharedUI::Presentable {
  public:
    // Raised with the race's end when the screen appears, before OnEnabled.
    virtual Scene::Event<const Core::Domain::Events::GameEndedEvent&>& OnSetup() = 0;
    // The skip-video and the normal claim buttons: claim without doubling.
    virtual Scene::Event<>& OnSkipDoubleClaimClick() = 0;
    // The watch-video button.
    virtual Scene::Event<>& OnDoubleClaimClick() = 0;
    virtual Scene::Event<>& OnContinueClick() = 0;

    // The buttons offered: video and skip; claim only; continue only.
    virtual void ShowWithClaimByVideo() = 0;
    virtual void ShowWithoutClaimByVideo() = 0;
    virtual void ShowWithoutClaim() = 0;
    // Hides the claim buttons once the video has doubled the reward.
    virtual void HideButtons() = 0;
    // Back to the home screen, the navigator's root.
    virtual void NavigateBackToDashboard() = 0;

    virtual Reactive::Observable<Reactive::Unit> AnimateCoinsCard(std::int64_t startValue,
                                                                  std::int64_t endValue) = 0;
    virtual Reactive::Observable<Reactive::Unit> AnimateTrophiesCard(std::int64_t startValue,
                                                                     std::int64_t endValue) = 0;
    // Refreshes the ranking and counts `playerTrophies` from the trophies card into a row
    // standing for the player's previous place.
    virtual Reactive::Observable<Reactive::Unit> TransferTrophiesToRanking(
        const Ranking::Core::Domain::RankingPosition& prevPlayerPos,
        std::int64_t playerTrophies) = 0;

    virtual void SetHudCoins(std::int64_t value) = 0;
    // Counts the coin counter; the count belongs to the screen.
    virtual void AnimateHudCoins(std::int64_t startingCoins, std::int64_t endCoins) = 0;
};

}  // namespace Norvale::Features::Gameplay::RoundReward
