/*
 * Each wrapper makes its own fake, installs it through a scope object and keeps a shared pointer
 * to it, so a test scripts and inspects the very object that is installed. SdkRecording serves the
 * three analytics SDKs, told apart by template arguments alone. FirebasePlatformScript does the
 * same for the platform through its own scope type.
 */
#pragma once
// Fresh recording analytics SDKs and a scripted push-and-analytics platform, each installed for a
// test's scope, for tests of any layer.
//
//   Norvale::Testing::AmplitudeRecording amplitude;
//   Norvale::Testing::FirebasePlatformScript firebase;
//   firebase.Platform().SetDependencyStatus(Engine::DependencyStatus::UnavailableMissing);
//   ...
//   EXPECT_EQ(amplitude.Calls("LogEvent").size(), 1u);
//   amplitude.Sdk().FailWith("LogEvent", error);

#include "host/analytics/RecordingAnalyticsSdks.h"
#include "host/firebase/ScriptedFirebasePlatform.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Norvale::Testing {

using Host::RecordedSdkCall;

template <class TSdk, class TInterface, System::ProcessSlot<TInterface>& (*SlotOf)()>
class SdkRecording {
  public:
    SdkRecording() : sdk_(std::make_shared<TSdk>()), scope_(SlotOf(), sdk_) {}

    TSdk& Sdk() { return *sdk_; }
    // A snapshot by value: calls recorded later do not appear in it.
    std::vector<RecordedSdkCall> Calls() const { return sdk_->Calls(); }
    std::vector<RecordedSdkCall> Calls(std::string_view name) const { return sdk_->Calls(name); }

  private:
    // Declared before scope_, which is built from it and so needs it already set. Destruction runs
    // in reverse, so the scope ends while the SDK is still held here.
    std::shared_ptr<TSdk> sdk_;
    System::ScopedInstall<TInterface> scope_;
};

using AmplitudeRecording =
    SdkRecording<Host::RecordingAmplitudeSdk, Engine::IAmplitudeSdk, &Engine::Amplitude::Slot>;
using BrazeRecording =
    SdkRecording<Host::RecordingBrazeSdk, Engine::IBrazeSdk, &Engine::Braze::Slot>;
using FirebaseAnalyticsRecording =
    SdkRecording<Host::RecordingFirebaseAnalyticsSdk, Engine::IFirebaseAnalyticsSdk,
                 &Engine::FirebaseAnalytics::Slot>;

class FirebasePlatformScript {
  public:
    FirebasePlatformScript()
        : platform_(std::make_shared<Host::ScriptedFirebasePlatform>()), scope_(platform_) {}

    Host::ScriptedFirebasePlatform& Platform() { return *platform_; }

  private:
    std::shared_ptr<Host::ScriptedFirebasePlatform> platform_;
    Engine::ScopedFirebasePlatform scope_;
};

}  // namespace Norvale::Testing
