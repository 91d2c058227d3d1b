/*
 * Draws the ranking list, and each way of updating it ends in Fill. Present takes the ranking from
 * the cache or from a refresh, and UpdatePlayerPosition offers the refresh as a stream that
 * signals once the list is filled. The asynchronous paths hold the presenter weakly, so it must be
 * owned by a shared_ptr. Fill rebuilds the whole list, so its result does not depend on what was
 * shown before.
 */
#include "progression/ranking/Presentation/RankingWidgetPresenter.h"

#include "platform_if/rx/Rx.h"

#include <cstdint>
#include <utility>

namespace Norvale::Features::Ranking::Presentation {

using Core::Domain::RankingPosition;
using Core::Domain::SeasonalRankingPtr;

RankingWidgetPresenter::RankingWidgetPresenter(
    RankingWidget& widget, std::shared_ptr<Core::Actions::GetSeasonalRanking> getSeasonalRanking,
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<DisplayName::MaskDisplayName> maskDisplayName,
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leaguesService, bool refreshOnShow)
    : widget_(widget),
      getSeasonalRanking_(std::move(getSeasonalRanking)),
      refresh_(std::move(refresh)),
      userIdProvider_(std::move(userIdProvider)),
      maskDisplayName_(std::move(maskDisplayName)),
      leaguesService_(std::move(leaguesService)),
      refreshOnShow_(refreshOnShow) {
    // The listeners go with the presenter (destructor), so `this` never outlives them.
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Clear(); }));
}

RankingWidgetPresenter::~RankingWidgetPresenter() {
    // Only the listeners need removing: a pending refresh finds its weak pointer expired and skips
    // the fill.
    lifetime_.Dispose();
}

void RankingWidgetPresenter::Present() {
    // The cached path runs before Present returns, so capturing `this` is enough. With nothing
    // cached the list is left as it is.
    if (!refreshOnShow_) {
        getSeasonalRanking_->Execute().Do(
            [this](const SeasonalRankingPtr& ranking) { Fill(*ranking); });
        return;
    }
    // The reply may come after the presenter has gone. Without a shared_ptr owner this pointer
    // would be empty and the fill would be skipped silently.
    std::weak_ptr<RankingWidgetPresenter> weak = weak_from_this();
    refresh_->Execute().Subscribe([weak](const SeasonalRankingPtr& ranking) {
        if (auto self = weak.lock()) self->Fill(*ranking);
    });
}

void RankingWidgetPresenter::Clear() {
    widget_.Clear();
}

Reactive::Observable<Reactive::Unit> RankingWidgetPresenter::UpdatePlayerPosition() {
    std::weak_ptr<RankingWidgetPresenter> weak = weak_from_this();
    // Each subscription starts its own refresh, and nothing is fetched before that. The Unit is
    // sent even if the presenter has gone, so a waiting caller still gets its signal.
    return Reactive::Defer([weak, refresh = refresh_] {
        return refresh->Execute().Select([weak](const SeasonalRankingPtr& ranking) {
            if (auto self = weak.lock()) self->Fill(*ranking);
            return Reactive::Unit{};
        });
    });
}

void RankingWidgetPresenter::Fill(const Core::Domain::SeasonalRanking& ranking) {
    // Without a signed-in user the id falls back to 0, so the list is still drawn.
    const Application::UserId userId = userIdProvider_->GetId().OrElse(Application::UserId(0));
    // Add appends to the list, so without this a second fill would repeat the rows.
    widget_.Clear();

    // The league and its neighbours are read once for the whole pass.
    const auto league = leaguesService_->GetCurrent();
    const auto next = leaguesService_->GetNext();
    const auto previous = leaguesService_->GetPrevious();
    // A neighbour equal to the current league means that there is none on that side, so its
    // separator is left out.
    const bool promotes = !(next == league);
    const bool descends = !(previous == league);
    const auto& rewards = ranking.Season().Rewards();
    const auto& positions = ranking.RankingPositions();
    // Signed, so that the subtraction below can go under zero without wrapping round.
    const auto total = static_cast<std::int64_t>(positions.size());

    std::int64_t rows = 0;
    for (const auto& position : positions) {
        // A tier without a reward still gets its row, with Nothing in place of the reward.
        const auto found = rewards.find(position.Tier());
        const auto reward = found == rewards.end()
                                ? Functional::Maybe::Maybe<Core::Domain::Reward>()
                                : Functional::Maybe::ToMaybe(found->second);
        // The player's row is a copy with only the user replaced; `ranking` itself is shared and
        // stays unchanged.
        if (position.Is(userId)) {
            widget_.Add(
                RankingPosition(position.Position(), maskDisplayName_->Execute(position.User()),
                                position.Trophies(), position.Tier()),
                reward, true);
        } else {
            widget_.Add(position, reward, false);
        }
        ++rows;
        // Both limits count the rows drawn so far, not the position numbers. With 10 rows, 3
        // promoting and 2 descending, the separators follow rows 3 and 8. A promoting count of 0
        // is never matched, as `rows` is at least 1 here, and neither is a descending count that
        // reaches the total.
        if (promotes && rows == league.TopPromoting()) widget_.AddLeaguePromoteSeparator(next);
        if (descends && rows == total - league.BottomDescendant()) {
            widget_.AddLeagueDescentSeparator(previous);
        }
    }
    // The height must cover the separators too, so it is fixed after the last child is added and
    // before the scroll that moves within it.
    widget_.FixContentHeight();
    widget_.ScrollToPlayer(userId, true);
}

}  // namespace Norvale::Features::Ranking::Presentation
