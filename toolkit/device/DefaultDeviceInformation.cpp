/*
 * Answers the same questions without the native bridge. Four getters share one fixed text, and the
 * others ask the engine's system information or reachability on each call. The class has no state,
 * so an instance can be kept and still reports the current connection.
 */
#include "toolkit/device/DefaultDeviceInformation.h"

#include "platform_if/device/SystemInfo.h"
#include "platform_if/http/Reachability.h"

namespace Norvale::Platform::DeviceInfo::Core::Impl {

using Functional::Maybe::Maybe;
using Functional::Maybe::ToMaybe;

namespace {

// The result is a Maybe that holds text, not Nothing, so a caller testing for a value will find
// one.
Maybe<std::string> Unknown() {
    return ToMaybe(std::string("Unknown"));
}

}  // namespace

Maybe<std::string> DefaultDeviceInformation::GetLocale() const {
    return Unknown();
}
Maybe<std::string> DefaultDeviceInformation::GetLanguage() const {
    return Unknown();
}
Maybe<std::string> DefaultDeviceInformation::GetRegionModifier() const {
    return Unknown();
}
Maybe<std::string> DefaultDeviceInformation::GetCarrier() const {
    return Unknown();
}

Maybe<std::string> DefaultDeviceInformation::GetPlatform() const {
    // The enum value is turned into its name and then into a std::string, the type the returned
    // Maybe holds.
    return ToMaybe(std::string(Engine::ToString(Engine::SystemInfo::Current()->Platform())));
}

Maybe<std::string> DefaultDeviceInformation::GetOsVersion() const {
    return ToMaybe(Engine::SystemInfo::Current()->OperatingSystem());
}

Maybe<std::string> DefaultDeviceInformation::GetDeviceModel() const {
    return ToMaybe(Engine::SystemInfo::Current()->DeviceModel());
}

Maybe<std::string> DefaultDeviceInformation::GetConnectionType() const {
    // There is no default label, so a compiler that checks enum switches can point out an
    // enumerator added later.
    switch (Engine::Reachability::InternetReachability()) {
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return ToMaybe(std::string("WiFi"));
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return ToMaybe(std::string("Cellular"));
        case Engine::NetworkReachability::NotReachable:
            break;
    }
    // Reached for NotReachable and for a value outside the three cases, so the function returns a
    // text on every path.
    return ToMaybe(std::string("None"));
}

}  // namespace Norvale::Platform::DeviceInfo::Core::Impl
