/*
 * Gives each test a native runtime whose files live in a temporary directory that belongs to the
 * fixture. SetUp builds and installs it, Restart replaces it over the same files, and TearDown
 * removes it. Settings() is the one place that describes the runtime, so the first start and every
 * restart are configured alike.
 */
#pragma once
// For the device tests: the host's native runtime over a temporary secure store, with
// fixed system information, installed for one test.

#include "host/bridge/NativeClassRegistry.h"
#include "host/device/NativeComponents.h"
#include "host/http/ReachabilitySwitch.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/device/SystemInfo.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Testing {

class FixedSystemInfo final : public Engine::ISystemInfo {
  public:
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Linux; }
    std::string OperatingSystem() const override { return "Linux 6.1 Test"; }
    std::string DeviceModel() const override { return "Test Board"; }
    std::vector<std::string> CommandLineArguments() const override { return {"client"}; }
};

class DeviceTestFixture : public testing::Test {
  protected:
    void SetUp() override {
        registry_ = Host::MakeNativeRuntime(Settings());
        runtime_ = std::make_unique<Engine::ScopedNativeRuntime>(registry_);
    }
    // Ends the runtime before the members go. Left to the destructor, it would outlast system_ and
    // the reachability scope, which are declared after it and so destroyed earlier.
    void TearDown() override { runtime_.reset(); }

    // A fresh runtime over the same files: the client started again.
    void Restart() {
        // The old scope has to end first. Assigning straight over it would build the new scope
        // while the old one was still installed, and run the old one's destructor afterwards.
        runtime_.reset();
        registry_ = Host::MakeNativeRuntime(Settings());
        runtime_ = std::make_unique<Engine::ScopedNativeRuntime>(registry_);
    }

    Host::NativeComponentSettings Settings() const {
        Host::NativeComponentSettings settings;
        // The paths come from root_, which does not change during a test, so what one runtime
        // stored is there for the next.
        settings.SecureStore = Host::SecureStoreLocation{root_ / "data", root_ / "keys"};
        settings.MachineIdFile = root_ / "no-machine-id";
        settings.DeviceInfo.PosixLocale = [] { return std::string("pt_BR.UTF-8"); };
        settings.DeviceInfo.System = std::make_shared<FixedSystemInfo>();
        return settings;
    }

    // Must stay above root_, which is initialized from its path.
    const TemporaryDirectory directory_{"device"};
    const std::filesystem::path root_ = directory_.Path();
    std::shared_ptr<Host::NativeClassRegistry> registry_;
    std::unique_ptr<Engine::ScopedNativeRuntime> runtime_;
    Engine::ScopedSystemInfo system_{std::make_shared<FixedSystemInfo>()};
    std::shared_ptr<Host::ReachabilitySwitch> reachability_ =
        std::make_shared<Host::ReachabilitySwitch>();
    Engine::ScopedReachability reachabilityScope_{reachability_};
};

}  // namespace Norvale::Testing
