#pragma once
// The host's Amplitude, Braze and Firebase Analytics SDKs: each records its calls in order (see
// SdkCallRecorder) and can be told to fail one.
//
//   auto amplitude = std::make_shared<RecordingAmplitudeSdk>();
//   Engine::Amplitude::Install(amplitude);
//   amplitude->Calls("LogEvent");   // {"LogEvent", {"gpy_click_play"}, {{"lives", "3"}}}
//
// Arguments are recorded with their kinds: texts as std::string, switches as bool, quantities as
// int32, prices as double (Braze's decimal price as its text), typed values as they came.

#include "host/analytics/SdkCallRecorder.h"
#include "platform_if/analytics/Amplitude.h"
#include "platform_if/analytics/Braze.h"
#include "platform_if/analytics/FirebaseAnalytics.h"

namespace Norvale::Host {

class RecordingAmplitudeSdk final : public Engine::IAmplitudeSdk, public SdkCallRecorder {
  public:
    RecordingAmplitudeSdk();

    void TrackSessionEvents(bool on) override;
    void SetLogging(bool on) override;
    void Init(const std::string& apiKey) override;
    void LogEvent(const std::string& eventName, const Engine::AnalyticsValues& properties) override;
    void LogRevenue(const std::string& productId, std::int32_t quantity, double price) override;
    void LogRevenue(const std::string& productId, std::int32_t quantity, double price,
                    const std::string& receipt, const std::string& receiptSignature) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperties(const Engine::AnalyticsValues& properties) override;
};

class RecordingBrazeSdk final : public Engine::IBrazeSdk, public SdkCallRecorder {
  public:
    RecordingBrazeSdk();

    void LogCustomEvent(const std::string& eventName,
                        const Engine::AnalyticsValues& properties) override;
    void LogPurchase(const std::string& productId, const std::string& currencyCode,
                     const std::string& price, std::int32_t quantity,
                     const Engine::AnalyticsValues& properties) override;
    void ChangeUser(const std::string& userId) override;
    void SetUserEmail(const std::string& email) override;
    // Recorded as {"SetCustomUserAttribute", {key, value}}.
    void SetCustomUserAttribute(const std::string& key,
                                const Engine::BrazeAttributeValue& value) override;
};

class RecordingFirebaseAnalyticsSdk final : public Engine::IFirebaseAnalyticsSdk,
                                            public SdkCallRecorder {
  public:
    RecordingFirebaseAnalyticsSdk();

    void SetAnalyticsCollectionEnabled(bool on) override;
    // The parameters are recorded as the call's values, each of its own kind (double, int64, text).
    void LogEvent(const std::string& eventName,
                  const std::vector<Engine::FirebaseParameter>& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

}  // namespace Norvale::Host
