#pragma once
// The metrics feature at start-up: registers EventTaggerMetrics as MetricsService and
// InMemoryLiveDataRepository as LiveDataRepository. The service is built on first use, which
// must come after the inventory module's registrations.

#include "app/di/GameModule.h"

namespace Norvale::Features::Metrics {

class MetricsModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Metrics
