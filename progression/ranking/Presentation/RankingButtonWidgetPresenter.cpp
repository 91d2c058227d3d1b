/*
 * Connects the button's events to the refresh action and to the opening of the ranking. The
 * listeners sit in `lifetime_` until destruction, while running refreshes sit in `disposables_`,
 * which is emptied at each disabling.
 */
#include "progression/ranking/Presentation/RankingButtonWidgetPresenter.h"

#include <utility>

namespace Norvale::Features::Ranking::Presentation {

RankingButtonWidgetPresenter::RankingButtonWidgetPresenter(
    RankingButtonWidget& widget, std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh)
    : widget_(widget), refresh_(std::move(refresh)) {
    // The listeners go with the presenter (destructor), so `this` never outlives them.
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(widget_.OnDisabled().AddListener([this] { Clear(); }));
    lifetime_.Add(widget_.OnClick().AddListener([this] { ShowRanking(); }));
}

RankingButtonWidgetPresenter::~RankingButtonWidgetPresenter() {
    // The listeners go first, so no event can add a new refresh after the group has been cleared.
    lifetime_.Dispose();
    disposables_.Clear();
}

void RankingButtonWidgetPresenter::Present() {
    disposables_.Add(refresh_->Execute().Subscribe([](const Core::Domain::SeasonalRankingPtr&) {}));
}

void RankingButtonWidgetPresenter::Clear() {
    // Clear and not Dispose: the group must accept a new subscription at the next enabling.
    disposables_.Clear();
}

void RankingButtonWidgetPresenter::ShowRanking() {
    widget_.OpenRanking();
}

}  // namespace Norvale::Features::Ranking::Presentation
