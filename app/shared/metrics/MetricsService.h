#pragma once
// The game's one analytics entry point: every feature logs its events, revenue and user
// properties through it. The application frame calls it, so the interface lives here; the game's
// implementation over the analytics fan-out registers itself under this key.
//
//   metrics->LogEvent(EventCategories::Navigation(), "view_settings", Nothing);
//   metrics->LogEvent(EventCategories::Gameplay(), "click_play", MetricsProperties{{"lives", "3"}});

#include "core/maybe/Maybe.h"
#include "platform/analytics/data/EventCategories.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Metrics {

// An event's properties, names to texts, in the order they were written.
using MetricsProperties = std::vector<std::pair<std::string, std::string>>;

class MetricsService {
  public:
    virtual ~MetricsService() = default;

    // The event "<category prefix>_<eventName>" with the given properties (none when absent).
    virtual void LogEvent(const Analytics::EventCategories::EventCategory& category,
                          const std::string& eventName,
                          const Functional::Maybe::Maybe<MetricsProperties>& properties) = 0;
    // The event under its full name, without a category prefix.
    virtual void LogEvent(const std::string& eventName,
                          const Functional::Maybe::Maybe<MetricsProperties>& properties) = 0;
    virtual void LogRevenueEvent(const std::string& productId, double price) = 0;
    // Recorded now, sent with the next event; ignored when unchanged.
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    // Whole days since this device first asked.
    virtual std::int32_t GetDaysSinceJoin() = 0;
};

}  // namespace Norvale::Features::Metrics
