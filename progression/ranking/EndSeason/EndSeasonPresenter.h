#pragma once
// Runs the end-of-season popup. Each showing finds the player's row in the cached ranking and
// shows its tier's chest; continue opens the claim stage, or claims at once when the tier gives no
// boosters; a claim that went through applies the season's league outcome (also with the leagues
// feature off), logs it and shows it, or closes the popup when leagues are off.
//
// Without a cached ranking, a row for the player or a reward for the player's tier, the popup
// stays on its show stage with no chest: continue closes it (so the player is never stuck) and a
// claim does nothing.
//
// The screen owns its presenter, which refers to the screen by reference.

#include "app/features/FeatureInterfaces.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/ads/AdServices.h"
#include "progression/leagues/Core/Domain/League.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/ranking/Core/Actions/ClaimReward.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "progression/ranking/EndSeason/EndSeasonScreen.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Norvale::Features::EndSeason::Presentation {

class EndSeasonPresenter final {
  public:
    EndSeasonPresenter(
        EndSeasonScreen& screen,
        std::shared_ptr<Ranking::Core::Actions::GetSeasonalRanking> getSeasonalRanking,
        std::shared_ptr<Ranking::Core::Actions::ClaimReward> claimReward,
        std::shared_ptr<Application::SharedUI::LoaderView> loader,
        std::shared_ptr<Application::UserIdProvider> userIdProvider,
        std::shared_ptr<Metrics::MetricsService> metricsService,
        std::shared_ptr<Ads::BannerService> bannerService,
        std::shared_ptr<Leagues::Core::Services::LeaguesService> leaguesService,
        const FeatureChecker::Domain::FeatureCheck& featureService);
    ~EndSeasonPresenter();
    EndSeasonPresenter(const EndSeasonPresenter&) = delete;
    EndSeasonPresenter& operator=(const EndSeasonPresenter&) = delete;

  private:
    // What a showing read: the league rule uses these, not the ranking the claim refreshes.
    struct Shown {
        Ranking::Core::Domain::SeasonalRankingPtr SeasonalRanking;
        Ranking::Core::Domain::RankingPosition Position;
        Ranking::Core::Domain::Reward TierReward;
        Leagues::Core::Domain::League PreviousLeague;
        std::int32_t TotalPlayersInRanking;
    };

    void Populate();
    void OnContinue();
    void OnClaim();
    void ApplyLeagueOutcome(const Shown& shown);
    std::optional<Shown> FindPlayer() const;

    EndSeasonScreen& screen_;
    std::shared_ptr<Ranking::Core::Actions::GetSeasonalRanking> getSeasonalRanking_;
    std::shared_ptr<Ranking::Core::Actions::ClaimReward> claimReward_;
    std::shared_ptr<Application::SharedUI::LoaderView> loader_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<Metrics::MetricsService> metricsService_;
    std::shared_ptr<Ads::BannerService> bannerService_;
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leaguesService_;
    // Read once: the popup keeps the value it had when it was made.
    const bool isLeaguesEnabled_;

    std::optional<Shown> shown_;
    bool claiming_ = false;
    Reactive::CompositeDisposable subscriptions_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::EndSeason::Presentation
