/*
 * Ties the metrics presenter to a scene object's life: Awake resolves its collaborators and keeps
 * only the subscriptions it returns, which OnDestroy disposes.
 */
#include "progression/metrics/VantaMetricsHandler.h"

#include "app/di/DependencyManager.h"
#include "progression/metrics/MetricHandlerPresenter.h"

namespace Norvale::Features::Metrics {

void VantaMetricsHandler::Awake() {
    using Application::DependencyManager;
    subscriptions_ = MetricHandlerPresenter::Create(
        DependencyManager::Resolve<MetricsService>(),
        DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::UserIdProvider>(),
        DependencyManager::Resolve<Application::LocalStorage>(),
        DependencyManager::Resolve<LiveDataRepository>());
}

void VantaMetricsHandler::OnDestroy() {
    // Still null if Awake never ran or threw before the assignment, so there is nothing to end.
    if (subscriptions_) subscriptions_->Dispose();
}

}  // namespace Norvale::Features::Metrics
