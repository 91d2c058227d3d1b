#include "progression/ranking/Presentation/SeasonStateCheckPresenter.h"

#include <utility>

namespace Norvale::Features::Ranking::Presentation {

SeasonStateCheckPresenter::SeasonStateCheckPresenter(
    std::shared_ptr<SeasonStateCheckerWidget> widget,
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh,
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator)
    : widget_(std::move(widget)), refresh_(std::move(refresh)), navigator_(std::move(navigator)) {
    // The listener goes with the presenter (destructor), so `this` never outlives it.
    enabledToken_ = widget_->OnEnabled().AddListener([this] { Present(); });
}

SeasonStateCheckPresenter::~SeasonStateCheckPresenter() {
    widget_->OnEnabled().RemoveListener(enabledToken_);
}

void SeasonStateCheckPresenter::Present() {
    refresh_->Execute().Subscribe([widget = widget_, navigator = navigator_](
                                      const Core::Domain::SeasonalRankingPtr& ranking) {
        if (ranking->Season().SeasonStatus() == Core::Domain::SeasonStatus::PendingCollect) {
            widget->PresentEndSeasonPopUp(navigator);
        }
    });
}

}  // namespace Norvale::Features::Ranking::Presentation
