/*
 * Passes the scene's enable and disable on to the Presentable listeners, logging the view event
 * before they hear of an enable.
 */
#include "app/features/events/VantaEventsScreen.h"

#include "app/di/DependencyManager.h"
#include "app/shared/metrics/MetricsService.h"

namespace Norvale::Features::Events {

void VantaEventsScreen::OnEnable() {
    Application::DependencyManager::Resolve<Metrics::MetricsService>()->LogEvent(
        Analytics::EventCategories::Navigation(), ViewEventsEvent, Functional::Maybe::Nothing);
    RaiseEnabled();
}

void VantaEventsScreen::OnDisable() {
    RaiseDisabled();
}

}  // namespace Norvale::Features::Events
