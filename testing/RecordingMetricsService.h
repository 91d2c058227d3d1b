#pragma once
// A metrics service for tests: keeps every event it is told, in order, by its full name.
//
//   auto metrics = std::make_shared<Norvale::Testing::RecordingMetricsService>();
//   DependencyManager::RegisterInstance<MetricsService>(metrics);
//   metrics->Events()[0].Name == "nav_view_settings"

#include "app/shared/metrics/MetricsService.h"

#include <string>
#include <vector>

namespace Norvale::Testing {

class RecordingMetricsService final : public Features::Metrics::MetricsService {
  public:
    struct Event {
        std::string Name;
        Functional::Maybe::Maybe<Features::Metrics::MetricsProperties> Properties;
    };

    void LogEvent(
        const Analytics::EventCategories::EventCategory& category, const std::string& eventName,
        const Functional::Maybe::Maybe<Features::Metrics::MetricsProperties>& properties) override {
        events_.push_back({category.GetPrefix() + "_" + eventName, properties});
    }
    void LogEvent(
        const std::string& eventName,
        const Functional::Maybe::Maybe<Features::Metrics::MetricsProperties>& properties) override {
        events_.push_back({eventName, properties});
    }
    void LogRevenueEvent(const std::string&, double) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::int32_t GetDaysSinceJoin() override { return 0; }

    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events_) names.push_back(event.Name);
        return names;
    }

  private:
    std::vector<Event> events_;
};

}  // namespace Norvale::Testing
