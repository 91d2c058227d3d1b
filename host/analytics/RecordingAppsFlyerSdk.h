#pragma once
// The host's AppsFlyer SDK: there is no attribution service to reach, so it records every call
// in order, also as one JSON line per call in a journal file when its settings name one (the
// developer key written there as "<redacted>"), and it can be told to fail a call.
//
//   auto sdk = std::make_shared<RecordingAppsFlyerSdk>(
//       RecordingAppsFlyerSdkSettings::FromHostConfiguration());
//   Engine::AppsFlyer::Install(sdk);
//   sdk->FailWith("LogRichEvent", std::make_exception_ptr(std::runtime_error("offline")));
//   sdk->Calls();   // {"SetKey", {key}}, {"SetDebugLogging", {"true"}}, ...

#include "platform_if/analytics/AppsFlyer.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Host {

struct RecordingAppsFlyerSdkSettings {
    // Appended to, one JSON object per line: {"call": ..., "arguments": [...], "values": {...}}.
    std::optional<std::filesystem::path> JournalFile;

    // The journal the host setting "appsFlyerJournal" names, if any.
    static RecordingAppsFlyerSdkSettings FromHostConfiguration();
};

// One call as the SDK received it: the call's name ("SetKey", "SetDebugLogging", "SetAppId",
// "Start", "LogRichEvent", "SetCustomerUserId"), its text arguments in order (a switch as
// "true"/"false") and a rich event's values.
struct AppsFlyerSdkCall {
    std::string Name;
    std::vector<std::string> Arguments;
    Engine::AppsFlyerEventValues Values;
    bool operator==(const AppsFlyerSdkCall&) const = default;
};

class RecordingAppsFlyerSdk final : public Engine::IAppsFlyerSdk {
  public:
    // A journal file that cannot be opened throws System::InvalidOperationException.
    explicit RecordingAppsFlyerSdk(RecordingAppsFlyerSdkSettings settings = {});

    void SetKey(const std::string& devKey) override;
    void SetDebugLogging(bool on) override;
    void SetAppId(const std::string& appId) override;
    void Start(const std::string& devKey, const std::string& callbackObject) override;
    void LogRichEvent(const std::string& eventName,
                      const Engine::AppsFlyerEventValues& values) override;
    void SetCustomerUserId(const std::string& userId) override;

    // Every later call of that name is recorded and then throws `error`, until StopFailing.
    // An unknown name throws System::ArgumentException.
    void FailWith(const std::string& callName, std::exception_ptr error);
    void StopFailing();

    std::vector<AppsFlyerSdkCall> Calls() const;
    void ClearCalls();

  private:
    void Record(AppsFlyerSdkCall call, std::size_t secretArgument);

    mutable std::mutex mutex_;
    std::vector<AppsFlyerSdkCall> calls_;
    std::map<std::string, std::exception_ptr> failures_;
    std::optional<std::ofstream> journal_;
};

}  // namespace Norvale::Host
