/*
 * Ties three screen events to the season-end flow: enabling fills the popup, continue leads to the
 * claim stage or straight to the claim, and a claim that yields its unit settles the league. The
 * steps share shown_, replaced at each showing, and claiming_, raised while a claim is under way.
 * FindPlayer decides whether there is anything to claim, and an empty result stops the later
 * steps. A claim works on its own copy of shown_, so its outcome belongs to the showing it was
 * started from.
 */
#include "progression/ranking/EndSeason/EndSeasonPresenter.h"

#include "app/features/Feature.h"
#include "app/shared/ui/loader/Loader.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform_if/log/ConsoleLog.h"
#include "progression/ads/AdSpaces.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Norvale::Features::EndSeason::Presentation {

using Analytics::EventCategories;
using Functional::Maybe::Nothing;
using Leagues::Core::Domain::League;

EndSeasonPresenter::EndSeasonPresenter(
    EndSeasonScreen& screen,
    std::shared_ptr<Ranking::Core::Actions::GetSeasonalRanking> getSeasonalRanking,
    std::shared_ptr<Ranking::Core::Actions::ClaimReward> claimReward,
    std::shared_ptr<Application::SharedUI::LoaderView> loader,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Metrics::MetricsService> metricsService,
    std::shared_ptr<Ads::BannerService> bannerService,
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leaguesService,
    const FeatureChecker::Domain::FeatureCheck& featureService)
    : screen_(screen),
      getSeasonalRanking_(std::move(getSeasonalRanking)),
      claimReward_(std::move(claimReward)),
      loader_(std::move(loader)),
      userIdProvider_(std::move(userIdProvider)),
      metricsService_(std::move(metricsService)),
      bannerService_(std::move(bannerService)),
      leaguesService_(std::move(leaguesService)),
      isLeaguesEnabled_(featureService.IsFeatureEnabled(FeatureChecker::Domain::Feature::Leagues)) {
    // The listeners capture a bare this, so their registrations go into lifetime_, which the
    // destructor disposes.
    lifetime_.Add(screen_.OnEnabled().AddListener([this] { Populate(); }));
    lifetime_.Add(screen_.OnClaim().AddListener([this] { OnClaim(); }));
    lifetime_.Add(screen_.OnContinue().AddListener([this] { OnContinue(); }));
}

EndSeasonPresenter::~EndSeasonPresenter() {
    // Screen events are cut first, then a claim still waiting is dropped: its callbacks would
    // write claiming_ and use the screen through a presenter that is gone.
    lifetime_.Dispose();
    subscriptions_.Clear();
}

std::optional<EndSeasonPresenter::Shown> EndSeasonPresenter::FindPlayer() const {
    const auto ranking = getSeasonalRanking_->Execute();
    const auto userId = userIdProvider_->GetId();
    if (!ranking.HasValue() || !userId.HasValue()) return std::nullopt;
    const auto& positions = ranking.Value()->RankingPositions();
    const auto row = std::find_if(positions.begin(), positions.end(), [&](const auto& position) {
        return position.Is(userId.Value());
    });
    if (row == positions.end()) return std::nullopt;
    const auto& rewards = ranking.Value()->Season().Rewards();
    const auto reward = rewards.find(row->Tier());
    if (reward == rewards.end()) return std::nullopt;
    // The league is read here, before EndSeason can move it, so the later comparison has the old
    // one. Row and reward are copies, and the handle keeps this ranking alive after the cache gets
    // another.
    return Shown{ranking.Value(), *row, reward->second, leaguesService_->GetCurrent(),
                 static_cast<std::int32_t>(positions.size())};
}

void EndSeasonPresenter::Populate() {
    screen_.SwitchToShowStage();
    // Assigned even when empty, so a showing without a row cannot claim with the data of the
    // showing before.
    shown_ = FindPlayer();
    if (shown_.has_value()) {
        screen_.ShowChest(shown_->Position.Tier(), shown_->TierReward.RightAnswerAmount,
                          shown_->TierReward.CoinsAmount);
    }
    metricsService_->LogEvent(EventCategories::Gameplay(), "show_end_season_popup", Nothing);
    bannerService_->Hide(Ads::BannerSpace::Dashboard);
}

void EndSeasonPresenter::OnContinue() {
    if (!shown_.has_value()) {
        Engine::ConsoleLog::Warning(
            "End of season: no ranking row or reward for the player, closing the popup");
        screen_.Close();
        return;
    }
    // Only boosters count here: a tier with 0 boosters and 50 coins also skips the claim stage.
    if (shown_->TierReward.RightAnswerAmount <= 0) {
        OnClaim();
        return;
    }
    screen_.SwitchToClaimStage();
}

void EndSeasonPresenter::OnClaim() {
    // One claim at a time: a second tap must not collect, pay and move the league twice.
    if (!shown_.has_value() || claiming_) return;
    // Raised before subscribing: a claim that answers during Subscribe lowers it in its callback,
    // and raising it afterwards would leave it stuck. Value, error and completion each lower it,
    // so a failed or empty claim can be tried again.
    claiming_ = true;
    // The claim keeps what this showing read, whatever a later showing reads meanwhile.
    subscriptions_.Add(Application::SharedUI::Loader::ShowLoading(
                           claimReward_->Execute(shown_->Position.Tier()), loader_)
                           .Subscribe(
                               [this, shown = *shown_](const Reactive::Unit&) {
                                   claiming_ = false;
                                   ApplyLeagueOutcome(shown);
                               },
                               [this](const std::exception_ptr&) { claiming_ = false; },
                               [this] { claiming_ = false; }));
}

void EndSeasonPresenter::ApplyLeagueOutcome(const Shown& shown) {
    // Positions count from 1 but the league rule is given a place counted from 0: third of 30
    // players goes in as 2 and 30.
    const League newLeague =
        leaguesService_->EndSeason(shown.Position.Position() - 1, shown.TotalPlayersInRanking);
    // Equality is tested first, because IsEqualOrBetterThan also holds for the same league and
    // would turn staying into a promotion.
    const LeagueChange change = newLeague.IsEqual(shown.PreviousLeague) ? LeagueChange::Remain
                                : newLeague.IsEqualOrBetterThan(shown.PreviousLeague)
                                    ? LeagueChange::Promote
                                    : LeagueChange::Relegate;
    const char* status = change == LeagueChange::Remain    ? "remains"
                         : change == LeagueChange::Promote ? "promoted"
                                                           : "relegated";
    metricsService_->LogEvent(
        EventCategories::Gameplay(), "collect_end_season",
        Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
            {"season_id", std::to_string(shown.SeasonalRanking->Season().SeasonId())},
            {"tier", std::string(Ranking::Core::Domain::ToString(shown.Position.Tier()))},
            {"points", std::to_string(shown.Position.Trophies())},
            {"status", status},
            {"new_league", Leagues::Core::Domain::ToString(newLeague.LeagueId())}}));
    metricsService_->LogEvent(EventCategories::Economy(), "booster_earned",
                              Functional::Maybe::ToMaybe(Metrics::MetricsProperties{
                                  {"amount", std::to_string(shown.TierReward.RightAnswerAmount)},
                                  {"source", "end_season_reward"}}));
    // By now the league has moved and both events are logged; the flag decides only whether the
    // outcome is shown.
    if (!isLeaguesEnabled_) {
        screen_.Close();
        return;
    }
    screen_.SwitchToLeagueStage(change);
}

}  // namespace Norvale::Features::EndSeason::Presentation
