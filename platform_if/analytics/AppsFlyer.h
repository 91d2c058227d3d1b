#pragma once
// The attribution SDK (AppsFlyer): started once with the app's developer key, then given rich
// events (a name and text values) and the customer user id.
//
//   Engine::AppsFlyer::SetKey(devKey);
//   Engine::AppsFlyer::Start(devKey, "AppsFlyerTrackerCallbacks");
//   Engine::AppsFlyer::LogRichEvent("af_purchase", {{"af_revenue", "0.99"}});
//
// The developer key is a secret of the app: an implementation passes it to the service and
// never writes it to a log, a record or an error text. A test installs its own SDK for its
// duration with `Engine::ScopedAppsFlyerSdk`.
//
// - The AppsFlyer SDK is `Engine::AppsFlyer` (`platform_if/analytics/AppsFlyer.h`, slot
//   "Engine::AppsFlyer"); the host's is `Norvale::Host::RecordingAppsFlyerSdk`, which records the
//   calls, appends them as JSON lines to the file named by the host setting "appsFlyerJournal"
//   (developer key written "<redacted>") and fails a call on `FailWith(name, error)`. Tests of any
//   layer: `Norvale::Testing::AppsFlyerRecording appsFlyer;` (`testing/AppsFlyerRecording.h`), then
//   `appsFlyer.Calls()` / `appsFlyer.Sdk().FailWith("Start", error)`. The developer key goes only
//   to the SDK: keep it in a host setting, never in a log line, a property or an error text.

#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// A rich event's values, in the order they were given.
using AppsFlyerEventValues = std::vector<std::pair<std::string, std::string>>;

// The SDK's calls; each may throw what the SDK raises. Called on the main thread.
class IAppsFlyerSdk {
  public:
    virtual ~IAppsFlyerSdk() = default;
    virtual void SetKey(const std::string& devKey) = 0;
    virtual void SetDebugLogging(bool on) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    // `callbackObject` names the scene object that receives the SDK's callbacks.
    virtual void Start(const std::string& devKey, const std::string& callbackObject) = 0;
    virtual void LogRichEvent(const std::string& eventName, const AppsFlyerEventValues& values) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
};

class AppsFlyer {
  public:
    AppsFlyer() = delete;

    // Each throws System::InvalidOperationException when no SDK is installed.
    static void SetKey(const std::string& devKey);
    static void SetDebugLogging(bool on);
    static void SetAppId(const std::string& appId);
    static void Start(const std::string& devKey, const std::string& callbackObject);
    static void LogRichEvent(const std::string& eventName, const AppsFlyerEventValues& values);
    static void SetCustomerUserId(const std::string& userId);

    // Replaces the process's SDK (null removes it); gives the previous one.
    static std::shared_ptr<IAppsFlyerSdk> Install(std::shared_ptr<IAppsFlyerSdk> sdk);
    static System::ProcessSlot<IAppsFlyerSdk>& Slot();
};

// Installs an SDK for the life of this object, then puts the previous one back.
class ScopedAppsFlyerSdk : public System::ScopedInstall<IAppsFlyerSdk> {
  public:
    explicit ScopedAppsFlyerSdk(std::shared_ptr<IAppsFlyerSdk> sdk)
        : ScopedInstall(AppsFlyer::Slot(), std::move(sdk)) {}
};

}  // namespace Engine
