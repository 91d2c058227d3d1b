#pragma once
// What the host's analytics SDKs share: there is no service to reach, so each records every call
// in order and can be told to fail a call by its name.
//
//   sdk->FailWith("LogEvent", std::make_exception_ptr(std::runtime_error("offline")));
//   sdk->Calls();   // {"Init", {key}, {}}, {"LogEvent", {"gpy_click_play"}, {{"lives", "3"}}}

#include "platform_if/analytics/AnalyticsValue.h"

#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Host {

// One call as the SDK received it: its name, its arguments in order (each with its kind) and the
// named values of an event, a purchase or the user.
struct RecordedSdkCall {
    std::string Name;
    std::vector<Engine::AnalyticsValue> Arguments;
    Engine::AnalyticsValues Values;
    bool operator==(const RecordedSdkCall&) const = default;
};

class SdkCallRecorder {
  public:
    // Every later call of that name is recorded and then throws `error`, until StopFailing.
    // A name the SDK has no call of throws System::ArgumentException.
    void FailWith(const std::string& callName, std::exception_ptr error);
    void StopFailing();

    std::vector<RecordedSdkCall> Calls() const;
    // The calls of one name, in order.
    std::vector<RecordedSdkCall> Calls(std::string_view callName) const;
    void ClearCalls();

  protected:
    SdkCallRecorder(std::string sdkName, std::vector<std::string> callNames);
    ~SdkCallRecorder() = default;

    // Records the call, then throws the failure scripted for its name, if any.
    void Record(RecordedSdkCall call);

  private:
    std::string sdkName_;
    std::vector<std::string> callNames_;
    mutable std::mutex mutex_;
    std::vector<RecordedSdkCall> calls_;
    std::map<std::string, std::exception_ptr, std::less<>> failures_;
};

}  // namespace Norvale::Host
