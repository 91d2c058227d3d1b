#pragma once
// The metrics feature at start-up: registers EventTaggerMetrics as MetricsService and
// InMemoryLiveDataRepository as LiveDataRepository. The service is built on first use, which
// must come after the inventory module's registrations.
//
// - Features log through `Features::Metrics::MetricsService` (resolve it when you log):
//   `LogEvent(EventCategories::Economy(), "coins_earned", ToMaybe(MetricsProperties{{"amount",
//   "30"}}))`, `LogEvent("day_bonus_show", Nothing)`, `LogRevenueEvent(productId, price)`,
//   `SetUserProperty(key, value)` (sent with the next event), `GetDaysSinceJoin()`. It never
//   throws: an adapter or property source that fails is logged ("Metrics: ... failed: ...") and the
//   rest goes on.
// - The service builds Amplitude, Braze and AppsFlyer adapters, each wrapped in `CatchingTagger`
//   (what its SDK throws stays its own); Braze and AppsFlyer take only the keys of
//   `EventTaggerMetrics::BrazeEventKeys()` / `AppsFlyerEventKeys()`. Firebase joins on
//   `FirebaseInitialization::Initialized()`. Before every event the player's properties are
//   refreshed through `CachedPropertiesLogger` (only changed values travel). A new property: one
//   `SourceAnswers(...)` line in `RefreshUserProperties`.

#include "app/di/GameModule.h"

namespace Norvale::Features::Metrics {

class MetricsModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Metrics
