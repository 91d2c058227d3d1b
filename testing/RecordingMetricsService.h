#pragma once
// A metrics service for tests: keeps every event it is told, in order, by its full name, and
// every user property set and revenue event; `DaysSinceJoin` is what it answers.
//
//   auto metrics = std::make_shared<Norvale::Testing::RecordingMetricsService>();
//   DependencyManager::RegisterInstance<MetricsService>(metrics);
//   metrics->Events()[0].Name == "nav_view_settings"

#include "app/shared/metrics/MetricsService.h"

#include <cstdint>
#include <string>
#include <utility>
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
    void LogRevenueEvent(const std::string& productId, double price) override {
        Revenues.emplace_back(productId, price);
    }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        UserProperties.emplace_back(key, value);
    }
    std::int32_t GetDaysSinceJoin() override { return DaysSinceJoin; }

    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events_) names.push_back(event.Name);
        return names;
    }
    // Every event as its name followed by " key=value" for each property.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& event : events_) {
            std::string line = event.Name;
            for (const auto& [key, value] : event.Properties.OrElse({})) {
                line += " " + key + "=" + value;
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    std::vector<std::pair<std::string, std::string>> UserProperties;
    std::vector<std::pair<std::string, double>> Revenues;
    std::int32_t DaysSinceJoin = 0;

  private:
    std::vector<Event> events_;
};

}  // namespace Norvale::Testing
