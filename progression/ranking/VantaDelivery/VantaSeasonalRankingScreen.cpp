/*
 * Passes the screen's enable and disable callbacks on as view events to a presenter that lives
 * from DidLoad to OnDestroy.
 */
#include "progression/ranking/VantaDelivery/VantaSeasonalRankingScreen.h"

#include "app/di/DependencyManager.h"

namespace Norvale::Features::Ranking::VantaDelivery {

void VantaSeasonalRankingScreen::DidLoad() {
    // A repeated DidLoad keeps the first presenter instead of replacing it.
    if (presenter_ != nullptr) return;
    presenter_ = std::make_shared<Presentation::SeasonalRankingScreenPresenter>(
        *this, Application::DependencyManager::Resolve<Metrics::MetricsService>());
}

void VantaSeasonalRankingScreen::OnEnable() {
    RaiseEnabled();
}

void VantaSeasonalRankingScreen::OnDisable() {
    RaiseDisabled();
}

void VantaSeasonalRankingScreen::OnDestroy() {
    presenter_.reset();
    VantaView::OnDestroy();
}

}  // namespace Norvale::Features::Ranking::VantaDelivery
