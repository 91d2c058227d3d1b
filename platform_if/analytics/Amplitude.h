#pragma once
// The product-analytics SDK (Amplitude): one instance, set up once with the app's API key, then
// given events with their properties, revenue, the user id and the user's properties.
//
//   auto amplitude = Engine::Amplitude::Instance();
//   amplitude->TrackSessionEvents(true);
//   amplitude->Init(apiKey);
//   amplitude->LogEvent("gpy_click_play", {{"lives", std::string("3")}});
//
// The API key is a secret of the app: an implementation passes it to the service and never writes
// it to a log, a record or an error text. Tests install their own with
// `Engine::ScopedAmplitudeSdk`.
//
// - SDKs: `Engine::Amplitude::Instance()`, `Engine::Braze::Instance()`,
//   `Engine::FirebaseAnalytics::Instance()` (slots "Engine::Amplitude", ...); values are
//   `Engine::AnalyticsValues` (each value keeps its kind). The host's are
//   `Host::RecordingAmplitudeSdk`, `RecordingBrazeSdk`, `RecordingFirebaseAnalyticsSdk`
//   (`host/analytics/RecordingAnalyticsSdks.h`): calls recorded in order as `RecordedSdkCall`
//   (`Calls()`, `Calls(name)`), `FailWith(name, error)`. Tests: `Testing::AmplitudeRecording`,
//   `BrazeRecording`, `FirebaseAnalyticsRecording` (`testing/AnalyticsSdkRecordings.h`). Keys are
//   host settings "amplitudeApiKeyProduction", "amplitudeApiKeyDevelopment", "appsFlyerDevKey"
//   (empty by default) and "applicationIdentifier".

#include "platform_if/analytics/AnalyticsValue.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

// The SDK's calls; each may throw what the SDK raises. Called on the main thread.
class IAmplitudeSdk {
  public:
    virtual ~IAmplitudeSdk() = default;
    virtual void TrackSessionEvents(bool on) = 0;
    virtual void SetLogging(bool on) = 0;
    virtual void Init(const std::string& apiKey) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsValues& properties) = 0;
    virtual void LogRevenue(const std::string& productId, std::int32_t quantity, double price) = 0;
    virtual void LogRevenue(const std::string& productId, std::int32_t quantity, double price,
                            const std::string& receipt, const std::string& receiptSignature) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperties(const AnalyticsValues& properties) = 0;
};

class Amplitude {
  public:
    Amplitude() = delete;

    // The SDK's single instance. Throws System::InvalidOperationException when none is installed.
    static std::shared_ptr<IAmplitudeSdk> Instance();

    // Replaces the process's SDK (null removes it); gives the previous one.
    static std::shared_ptr<IAmplitudeSdk> Install(std::shared_ptr<IAmplitudeSdk> sdk);
    static System::ProcessSlot<IAmplitudeSdk>& Slot();
};

// Installs an SDK for the life of this object, then puts the previous one back.
class ScopedAmplitudeSdk : public System::ScopedInstall<IAmplitudeSdk> {
  public:
    explicit ScopedAmplitudeSdk(std::shared_ptr<IAmplitudeSdk> sdk)
        : ScopedInstall(Amplitude::Slot(), std::move(sdk)) {}
};

}  // namespace Engine
