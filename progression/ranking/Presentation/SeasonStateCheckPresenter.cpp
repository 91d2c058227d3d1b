/*
 * Refreshes the ranking when its widget is enabled and asks the widget for the end-of-season popup
 * if the fetched season is waiting to be collected.
 */
#include "progression/ranking/Presentation/SeasonStateCheckPresenter.h"

#include <utility>

namespace Norvale::Features::Ranking::Presentation {

SeasonStateCheckPresenter::SeasonStateCheckPresenter(
    SeasonStateCheckerWidget& widget,
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh,
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator)
    : widget_(widget), refresh_(std::move(refresh)), navigator_(std::move(navigator)) {
    // The listener goes with the presenter (destructor), so `this` never outlives it.
    lifetime_.Add(widget_.OnEnabled().AddListener([this] { Present(); }));
}

SeasonStateCheckPresenter::~SeasonStateCheckPresenter() {
    lifetime_.Dispose();
}

void SeasonStateCheckPresenter::Present() {
    // The subscription is not kept, so a reply may arrive after the widget was disabled or the
    // presenter destroyed; the weak pointer covers the second case.
    refresh_->Execute().Subscribe(
        [weak = weak_from_this()](const Core::Domain::SeasonalRankingPtr& ranking) {
            const auto self = weak.lock();
            if (self == nullptr) return;
            // The other statuses need no action here.
            if (ranking->Season().SeasonStatus() == Core::Domain::SeasonStatus::PendingCollect) {
                // The navigator is held weakly, so the presenter does not keep it alive; lock()
                // yields null once it has gone.
                self->widget_.PresentEndSeasonPopUp(self->navigator_.lock());
            }
        });
}

}  // namespace Norvale::Features::Ranking::Presentation
