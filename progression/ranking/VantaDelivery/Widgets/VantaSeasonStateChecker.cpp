/*
 * Connects the season check to the scene. Waking builds a presenter from this widget, the refresh
 * action and the navigator; the presenter's way back is PresentEndSeasonPopUp, which asks
 * EndSeasonProvider for the popup and pushes it as an overlay.
 */
#include "progression/ranking/VantaDelivery/Widgets/VantaSeasonStateChecker.h"

#include "app/di/DependencyManager.h"
#include "platform_if/log/ConsoleLog.h"
#include "progression/ranking/EndSeason/EndSeasonProvider.h"

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

using Application::DependencyManager;

void VantaSeasonStateChecker::Awake() {
    presenter_ = std::make_shared<Presentation::SeasonStateCheckPresenter>(
        *this, DependencyManager::Resolve<Core::Actions::RefreshSeasonalRanking>(),
        DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>());
}

void VantaSeasonStateChecker::OnDestroy() {
    // The presenter was built around this widget, so the widget gives it up when it is destroyed.
    presenter_.reset();
}

void VantaSeasonStateChecker::PresentEndSeasonPopUp(
    const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>& navigator) {
    const auto popup = EndSeason::EndSeasonProvider::View();
    if (popup == nullptr) {
        Engine::ConsoleLog::Warning(
            "Ranking: the season waits to be collected, but the scene has "
            "no end-of-season popup");
        return;
    }
    navigator->PushOverlayView(popup);
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets
