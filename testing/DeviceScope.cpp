/*
 * Assembles the device from scoped installs. System information and reachability go in through the
 * initializer list, then the native runtime is built over paths in the scope's temporary directory
 * and installed last.
 */
#include "testing/DeviceScope.h"

#include "host/device/NativeComponents.h"

namespace Norvale::Testing {

DeviceScope::DeviceScope(std::string posixLocale, Engine::RuntimePlatform platform)
    : system_(std::make_shared<FixedDevice>(platform)),
      reachability_(std::make_shared<Host::ReachabilitySwitch>()),
      reachabilityScope_(reachability_) {
    Host::NativeComponentSettings settings;
    settings.SecureStore =
        Host::SecureStoreLocation{directory_.Path() / "data", directory_.Path() / "keys"};
    settings.MachineIdFile = directory_.Path() / "no-machine-id";
    settings.DeviceInfo.PosixLocale = [posixLocale] { return posixLocale; };
    // Separate from the instance in system_ but made with the same platform, so both give equal
    // answers.
    settings.DeviceInfo.System = std::make_shared<FixedDevice>(platform);
    runtime_ = std::make_unique<Engine::ScopedNativeRuntime>(Host::MakeNativeRuntime(settings));
}

DeviceScope::~DeviceScope() = default;

}  // namespace Norvale::Testing
