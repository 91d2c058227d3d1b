/*
 * Sends a click on the button out through onClick_ and, as a separate step, lets OpenRanking push
 * the popup. The click handler here opens nothing itself: whoever listens to OnClick decides that.
 */
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingButtonWidget.h"

#include "app/di/DependencyManager.h"
#include "core/rx/ButtonExtensions.h"
#include "progression/ranking/Providers/SeasonalRankingPopupProvider.h"

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

using Application::DependencyManager;

void VantaRankingButtonWidget::Awake() {
    presenter_ = std::make_shared<Presentation::RankingButtonWidgetPresenter>(
        *this, DependencyManager::Resolve<Core::Actions::RefreshSeasonalRanking>());
    applicationNavigator_ = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    // The presenter and navigator are set up before this return, so a widget without a button
    // still has both.
    if (rankingButton_ == nullptr) return;
    std::weak_ptr<VantaRankingButtonWidget> weak =
        std::static_pointer_cast<VantaRankingButtonWidget>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(rankingButton_)
                    .Subscribe([weak](Reactive::Unit) {
                        if (auto widget = weak.lock()) widget->onClick_.Invoke();
                    }));
}

void VantaRankingButtonWidget::OnDestroy() {
    clicks_.Clear();
    presenter_.reset();
}

void VantaRankingButtonWidget::OpenRanking() {
    // The navigator is locked for the length of the push; once it is gone, the call does nothing.
    if (const auto navigator = applicationNavigator_.lock()) {
        navigator->PushOverlayView(Providers::SeasonalRankingPopupProvider::View());
    }
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
