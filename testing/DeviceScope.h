/*
 * Stands in for a phone by installing three things for as long as one object lives: system
 * information, reachability and a native runtime. The test changes connectivity through the switch
 * it gets from Reachability(), while locale and platform are fixed at construction. Member order
 * carries the set-up and, reversed, the tear-down.
 */
#pragma once
// A phone for one test: the host's native runtime answering with a chosen POSIX locale, fixed
// system information and a reachability switch, all installed for the scope.
//
//   Norvale::Testing::DeviceScope device("es_AR.UTF-8");
//   device.Reachability().Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

#include "host/bridge/NativeClassRegistry.h"
#include "host/http/ReachabilitySwitch.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/http/Reachability.h"
#include "testing/TemporaryDirectory.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Testing {

class FixedDevice final : public Engine::ISystemInfo {
  public:
    explicit FixedDevice(Engine::RuntimePlatform platform) : platform_(platform) {}
    Engine::RuntimePlatform Platform() const override { return platform_; }
    // Stays an Android text whatever platform was chosen; only Platform() follows the constructor
    // argument.
    std::string OperatingSystem() const override { return "Android OS 13 / API-33"; }
    std::string DeviceModel() const override { return "Pixel 7"; }
    std::vector<std::string> CommandLineArguments() const override { return {"client"}; }

  private:
    Engine::RuntimePlatform platform_;
};

class DeviceScope {
  public:
    explicit DeviceScope(std::string posixLocale,
                         Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android);
    ~DeviceScope();
    DeviceScope(const DeviceScope&) = delete;
    DeviceScope& operator=(const DeviceScope&) = delete;

    // The switch is owned here, so the reference must not be kept past the scope.
    Host::ReachabilitySwitch& Reachability() const { return *reachability_; }

  private:
    TemporaryDirectory directory_{"device"};
    Engine::ScopedSystemInfo system_;
    std::shared_ptr<Host::ReachabilitySwitch> reachability_;
    Engine::ScopedReachability reachabilityScope_;
    // Declared last so that it is destroyed first: the runtime is uninstalled while the directory
    // with its files still exists.
    std::unique_ptr<Engine::ScopedNativeRuntime> runtime_;
};

}  // namespace Norvale::Testing
