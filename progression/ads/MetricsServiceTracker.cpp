/*
 * Filters the advertising library's events and forwards them to analytics. The constructor and its
 * account subscription write the user id into an atomic, which Track reads to decide whether an
 * event passes. Accepted events are turned into text and posted to the frame loop for logging.
 */
#include "progression/ads/MetricsServiceTracker.h"

#include "platform_if/time/IFrameLoop.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Norvale::Features::Ads {

namespace {

// A text as itself, anything else as its JSON text.
std::string TextOf(const Json::JsonTree& value) {
    // Dumping a string would wrap it in JSON quotes; true and 42 come out as plain text either
    // way.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

MetricsServiceTracker::MetricsServiceTracker(
    std::shared_ptr<Metrics::MetricsService> metricsService,
    std::shared_ptr<Application::UserIdProvider> userIdProvider)
    : metricsService_(std::move(metricsService)) {
    sampledUserId_.store(userIdProvider->GetId()
                             .Select([](const Application::UserId& id) { return id.Id(); })
                             .OrElse(NoUser));
    userIdUpdates_ = userIdProvider->OnUserIdUpdate().Subscribe(
        [this](const Application::UserId& id) { sampledUserId_.store(id.Id()); });
}

MetricsServiceTracker::~MetricsServiceTracker() {
    // The subscription's callback captures a raw this, so it must end before the tracker does.
    userIdUpdates_->Dispose();
}

bool MetricsServiceTracker::IsUserSampled() const {
    const std::int64_t id = sampledUserId_.load();
    // Id 429 gives 29 and is sampled; 467 gives 67 and is not. NoUser needs its own test because
    // its remainder is negative and would pass the comparison.
    return id != NoUser && id % 100 < SamplingForAllOtherEvents;
}

void MetricsServiceTracker::Track(const std::string& name,
                                  XAds::Scripts::AdProperties& properties) {
    const bool always = std::any_of(EventsToTrackAlways.begin(), EventsToTrackAlways.end(),
                                    [&name](const char* event) { return name == event; });
    if (!always && !IsUserSampled()) {
        return;
    }
    Metrics::MetricsProperties texts;
    for (const auto& [key, value] : properties) {
        texts.emplace_back(key, TextOf(value));
    }
    // The callback owns the service pointer, name and texts, so it needs neither this tracker nor
    // the caller's properties when it runs.
    Platform::CurrentFrameLoop().Post(
        [metrics = metricsService_, name, texts = std::move(texts)]() mutable {
            metrics->LogEvent(name, Functional::Maybe::ToMaybe(std::move(texts)));
        });
}

}  // namespace Norvale::Features::Ads
