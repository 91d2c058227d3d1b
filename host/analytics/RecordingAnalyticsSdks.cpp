/*
 * Stands in for three analytics SDKs by turning each call into a record instead of sending
 * anything itself. Every method builds the same three-part entry, the method's name, its
 * positional arguments and its named values, and passes it to Record of the shared SdkCallRecorder
 * base. The names given to the base in each constructor match the names the methods record, so a
 * new or renamed method has to be changed in both places. Tests read the entries back by method
 * name.
 */
#include "host/analytics/RecordingAnalyticsSdks.h"

#include <utility>

namespace Norvale::Host {

// Seven names serve eight methods, because both LogRevenue overloads record under one name.
RecordingAmplitudeSdk::RecordingAmplitudeSdk()
    : SdkCallRecorder("Amplitude", {"TrackSessionEvents", "SetLogging", "Init", "LogEvent",
                                    "LogRevenue", "SetUserId", "SetUserProperties"}) {}

void RecordingAmplitudeSdk::TrackSessionEvents(bool on) {
    Record({"TrackSessionEvents", {on}, {}});
}

void RecordingAmplitudeSdk::SetLogging(bool on) {
    Record({"SetLogging", {on}, {}});
}

void RecordingAmplitudeSdk::Init(const std::string& apiKey) {
    Record({"Init", {apiKey}, {}});
}

// The event name is the only positional argument, so a reader finds it at index 0 and the
// properties among the values.
void RecordingAmplitudeSdk::LogEvent(const std::string& eventName,
                                     const Engine::AnalyticsValues& properties) {
    Record({"LogEvent", {eventName}, properties});
}

void RecordingAmplitudeSdk::LogRevenue(const std::string& productId, std::int32_t quantity,
                                       double price) {
    Record({"LogRevenue", {productId, quantity, price}, {}});
}

// Told apart from the shorter overload by its five arguments instead of three; the receipt and its
// signature come last.
void RecordingAmplitudeSdk::LogRevenue(const std::string& productId, std::int32_t quantity,
                                       double price, const std::string& receipt,
                                       const std::string& receiptSignature) {
    Record({"LogRevenue", {productId, quantity, price, receipt, receiptSignature}, {}});
}

void RecordingAmplitudeSdk::SetUserId(const std::string& userId) {
    Record({"SetUserId", {userId}, {}});
}

// The argument list stays empty here, so a reader must look in the values.
void RecordingAmplitudeSdk::SetUserProperties(const Engine::AnalyticsValues& properties) {
    Record({"SetUserProperties", {}, properties});
}

RecordingBrazeSdk::RecordingBrazeSdk()
    : SdkCallRecorder("Braze", {"LogCustomEvent", "LogPurchase", "ChangeUser", "SetUserEmail",
                                "SetCustomUserAttribute"}) {}

void RecordingBrazeSdk::LogCustomEvent(const std::string& eventName,
                                       const Engine::AnalyticsValues& properties) {
    Record({"LogCustomEvent", {eventName}, properties});
}

// The price stays text, so its decimal digits are recorded exactly as they were passed.
void RecordingBrazeSdk::LogPurchase(const std::string& productId, const std::string& currencyCode,
                                    const std::string& price, std::int32_t quantity,
                                    const Engine::AnalyticsValues& properties) {
    Record({"LogPurchase", {productId, currencyCode, price, quantity}, properties});
}

void RecordingBrazeSdk::ChangeUser(const std::string& userId) {
    Record({"ChangeUser", {userId}, {}});
}

void RecordingBrazeSdk::SetUserEmail(const std::string& email) {
    Record({"SetUserEmail", {email}, {}});
}

void RecordingBrazeSdk::SetCustomUserAttribute(const std::string& key,
                                               const Engine::BrazeAttributeValue& value) {
    // The visit converts whichever alternative the variant holds, so the recorded value keeps its
    // own kind and is not flattened to text.
    auto recorded = std::visit([](const auto& v) { return Engine::AnalyticsValue(v); }, value);
    Record({"SetCustomUserAttribute", {key, std::move(recorded)}, {}});
}

RecordingFirebaseAnalyticsSdk::RecordingFirebaseAnalyticsSdk()
    : SdkCallRecorder("Firebase Analytics", {"SetAnalyticsCollectionEnabled", "LogEvent",
                                             "SetUserId", "SetUserProperty"}) {}

void RecordingFirebaseAnalyticsSdk::SetAnalyticsCollectionEnabled(bool on) {
    Record({"SetAnalyticsCollectionEnabled", {on}, {}});
}

// Turns Firebase's typed parameters into the name and value pairs the other SDKs record. A
// parameter "lives" holding the int64 3 becomes the pair "lives" and int64 3. Order and repeated
// names are kept, and an empty list gives a record with no values.
void RecordingFirebaseAnalyticsSdk::LogEvent(
    const std::string& eventName, const std::vector<Engine::FirebaseParameter>& parameters) {
    Engine::AnalyticsValues values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        values.emplace_back(
            parameter.Name,
            std::visit([](const auto& v) { return Engine::AnalyticsValue(v); }, parameter.Value));
    }
    Record({"LogEvent", {eventName}, std::move(values)});
}

void RecordingFirebaseAnalyticsSdk::SetUserId(const std::string& userId) {
    Record({"SetUserId", {userId}, {}});
}

// Both parts are positional arguments, the name at index 0 and the value at index 1, and the
// values stay empty.
void RecordingFirebaseAnalyticsSdk::SetUserProperty(const std::string& name,
                                                    const std::string& value) {
    Record({"SetUserProperty", {name, value}, {}});
}

}  // namespace Norvale::Host
