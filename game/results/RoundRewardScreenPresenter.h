#pragma once
// Runs the round reward screen. Set up anew for each race when the screen appears, it counts the
// race's trophies and coins up on their cards, then either claims them as they are or, after the
// rewarded video, doubles them with the server before claiming; a claim counts the trophies into
// the ranking and the coins into the counter. Continue shows the interstitial unless the reward
// was doubled, then goes home. One presenter serves every race for as long as its view lives;
// disabling the view stops whatever still runs.

#include "app/features/displayname/MaskDisplayName.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "game/boosters/Core/Actions/ClaimBoost.h"
#include "game/race/Core/Domain/Player.h"
#include "game/results/RoundRewardScreen.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/ads/AdServices.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Gameplay::RoundReward {

class RoundRewardScreenPresenter final
    : public std::enable_shared_from_this<RoundRewardScreenPresenter> {
  public:
    // The place shown for a player the cached ranking does not list.
    static constexpr std::int32_t UnrankedPosition = 50;

    // `view` owns the presenter, so it outlives it; the presenter listens to the view's events
    // until it is destroyed.
    static std::shared_ptr<RoundRewardScreenPresenter> Create(
        RoundRewardScreen& view, std::shared_ptr<Ads::InterstitialService> interstitialService,
        std::shared_ptr<Ads::RewardedAdService> rewardedAdService,
        std::shared_ptr<Application::UserProvider> userProvider,
        std::shared_ptr<Boosters::Core::Actions::ClaimBoost> claimBoost,
        std::shared_ptr<Ranking::Core::Actions::GetSeasonalRanking> getSeasonalRanking,
        std::shared_ptr<DisplayName::MaskDisplayName> maskDisplayName,
        std::shared_ptr<Application::ApplicationEventBus> eventBus,
        std::shared_ptr<Application::SharedUI::LoaderView> loaderView,
        std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins);
    ~RoundRewardScreenPresenter();
    RoundRewardScreenPresenter(const RoundRewardScreenPresenter&) = delete;
    RoundRewardScreenPresenter& operator=(const RoundRewardScreenPresenter&) = delete;

    // The watch-video button: the video, then the server's doubling, both under the spinner;
    // a doubled reward hides the claim buttons and is counted and claimed.
    void BoostReward();
    // The skip and claim buttons: claims the reward as it is.
    void SkipDoubleClaim();
    // The continue button: the interstitial unless the reward was doubled, then "ReturnToHome"
    // and back to the home screen.
    void ReturnToDashboard();

  private:
    struct Collaborators {
        RoundRewardScreen& view;
        std::shared_ptr<Ads::InterstitialService> interstitialService;
        std::shared_ptr<Ads::RewardedAdService> rewardedAdService;
        std::shared_ptr<Application::UserProvider> userProvider;
        std::shared_ptr<Boosters::Core::Actions::ClaimBoost> claimBoost;
        std::shared_ptr<Ranking::Core::Actions::GetSeasonalRanking> getSeasonalRanking;
        std::shared_ptr<DisplayName::MaskDisplayName> maskDisplayName;
        std::shared_ptr<Application::ApplicationEventBus> eventBus;
        std::shared_ptr<Application::SharedUI::LoaderView> loaderView;
        std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins;
    };

    explicit RoundRewardScreenPresenter(Collaborators collaborators);

    void Setup(const Core::Domain::Events::GameEndedEvent& gameEnded);
    void Present();
    void Dispose();
    void OnBoosted();
    Reactive::Observable<Reactive::Unit> BoostedClaim();
    Ranking::Core::Domain::RankingPosition PrevPlayerPos() const;
    void Return();

    Collaborators c_;
    std::int64_t gameId_ = 0;
    Core::Domain::Player player_;
    bool usedBoost_ = false;
    // The video or its claim is running.
    bool boosting_ = false;
    std::int64_t coinsReward_ = 0;
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::RoundReward
