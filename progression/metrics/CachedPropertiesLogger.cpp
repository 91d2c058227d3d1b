/*
 * Collects user properties and passes on just those that changed. Each setter ends in the string
 * overload, which compares with the last value in the map and queues differences in the buffer;
 * DumpValues sends the buffer as one batch. The user id skips the buffer and goes out at once.
 */
#include "progression/metrics/CachedPropertiesLogger.h"

#include "app/shared/metrics/MetricsFailures.h"
#include "platform_if/crash/CrashReporting.h"

#include <utility>

namespace Norvale::Features::Metrics {

CachedPropertiesLogger::CachedPropertiesLogger(std::shared_ptr<Analytics::EventTagger> tagger)
    : tagger_(std::move(tagger)) {}

void CachedPropertiesLogger::SetUserProperty(const std::string& key,
                                             const Functional::Maybe::Maybe<std::string>& value) {
    // An empty value leaves the earlier one in place.
    if (value.HasValue()) SetUserProperty(key, value.Value());
}

void CachedPropertiesLogger::SetUserProperty(const std::string& key, const std::string& value) {
    const auto cached = propertiesMap_.find(key);
    if (cached != propertiesMap_.end()) {
        // Setting "a" to "1" twice queues it once.
        if (cached->second == value) return;
        cached->second = value;
    } else {
        propertiesMap_.emplace(key, value);
    }
    buffer_.Set(key, value);
}

// Without this overload a string literal would convert to bool and be stored as "true".
void CachedPropertiesLogger::SetUserProperty(const std::string& key, const char* value) {
    if (value != nullptr) SetUserProperty(key, std::string(value));
}

void CachedPropertiesLogger::SetUserProperty(const std::string& key, bool value) {
    SetUserProperty(key, std::string(value ? "true" : "false"));
}

void CachedPropertiesLogger::SetUserProperty(const std::string& key, std::int32_t value) {
    SetUserProperty(key, std::to_string(value));
}

void CachedPropertiesLogger::SetProperties(const MetricsProperties& properties) {
    for (const auto& [key, value] : properties) SetUserProperty(key, value);
}

void CachedPropertiesLogger::SetUserId(const std::string& userId) {
    // A repeated id is dropped here, before either receiver is called.
    if (currentUserId_.HasValue() && currentUserId_.Value() == userId) return;
    currentUserId_ = Functional::Maybe::ToMaybe(userId);
    RunLoggingFailure("sending the user id", [&] { tagger_->SetUserId(userId); });
    RunLoggingFailure("giving crash reporting the user id",
                      [&] { Engine::CrashReporting::SetUserId(userId); });
}

void CachedPropertiesLogger::DumpValues() {
    if (buffer_.IsEmpty()) return;
    Analytics::Properties changed;
    for (const auto& [key, value] : buffer_) changed.Add(key, value);
    // Emptied before sending, while the map keeps the values for later comparisons.
    buffer_.Clear();
    RunLoggingFailure("sending the user properties", [&] { tagger_->SetUserProperties(changed); });
}

}  // namespace Norvale::Features::Metrics
