/*
 * Maps two abstract types to the concrete classes that serve them, so that later Resolve calls,
 * such as those in VantaMetricsHandler, need not name an implementation.
 */
#include "progression/metrics/MetricsModule.h"

#include "app/di/DependencyManager.h"
#include "game/race/Core/Services/LiveDataRepository.h"
#include "progression/metrics/EventTaggerMetrics.h"

namespace Norvale::Features::Metrics {

void MetricsModule::Initialize() {
    using Application::DependencyManager;
    DependencyManager::Register<MetricsService, EventTaggerMetrics>();
    DependencyManager::Register<LiveDataRepository, InMemoryLiveDataRepository>();
}

}  // namespace Norvale::Features::Metrics
