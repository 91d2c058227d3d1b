#include "progression/ranking/Presentation/RankingButtonWidgetPresenter.h"

#include <utility>

namespace Norvale::Features::Ranking::Presentation {

RankingButtonWidgetPresenter::RankingButtonWidgetPresenter(
    std::shared_ptr<RankingButtonWidget> widget,
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh)
    : widget_(std::move(widget)), refresh_(std::move(refresh)) {
    // The listeners go with the presenter (destructor), so `this` never outlives them.
    enabledToken_ = widget_->OnEnabled().AddListener([this] { Present(); });
    disabledToken_ = widget_->OnDisabled().AddListener([this] { Clear(); });
    clickToken_ = widget_->OnClick().AddListener([this] { ShowRanking(); });
}

RankingButtonWidgetPresenter::~RankingButtonWidgetPresenter() {
    widget_->OnEnabled().RemoveListener(enabledToken_);
    widget_->OnDisabled().RemoveListener(disabledToken_);
    widget_->OnClick().RemoveListener(clickToken_);
    disposables_.Clear();
}

void RankingButtonWidgetPresenter::Present() {
    disposables_.Add(refresh_->Execute().Subscribe([](const Core::Domain::SeasonalRankingPtr&) {}));
}

void RankingButtonWidgetPresenter::Clear() {
    disposables_.Clear();
}

void RankingButtonWidgetPresenter::ShowRanking() {
    widget_->OpenRanking();
}

}  // namespace Norvale::Features::Ranking::Presentation
