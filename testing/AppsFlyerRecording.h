#pragma once
// A fresh recording AppsFlyer SDK installed for a test's scope, for tests of any layer.
//
//   Norvale::Testing::AppsFlyerRecording appsFlyer;
//   auto tagger = AppsFlyerTagger::ForAndroidWith(key, "com.example");
//   EXPECT_EQ(appsFlyer.Calls().front(), (AppsFlyerSdkCall{"SetKey", {key}, {}}));

#include "host/analytics/RecordingAppsFlyerSdk.h"

#include <memory>
#include <vector>

namespace Norvale::Testing {

using Host::AppsFlyerSdkCall;

class AppsFlyerRecording {
  public:
    explicit AppsFlyerRecording(Host::RecordingAppsFlyerSdkSettings settings = {})
        : sdk_(std::make_shared<Host::RecordingAppsFlyerSdk>(std::move(settings))), scope_(sdk_) {}

    Host::RecordingAppsFlyerSdk& Sdk() { return *sdk_; }
    std::vector<AppsFlyerSdkCall> Calls() const { return sdk_->Calls(); }

  private:
    std::shared_ptr<Host::RecordingAppsFlyerSdk> sdk_;
    Engine::ScopedAppsFlyerSdk scope_;
};

}  // namespace Norvale::Testing
