/*
 * Answers device questions through one native object that the constructor creates and the instance
 * keeps. The getters differ only in the method name they pass to Ask, which makes the call and
 * converts the answer.
 */
#include "toolkit/device/AndroidDeviceInformation.h"

#include "platform_if/bridge/NativePlayer.h"

namespace Norvale::Platform::DeviceInfo::Core::Impl {

using Functional::Maybe::Maybe;

AndroidDeviceInformation::AndroidDeviceInformation()
    : deviceInfo_(ClassName, Engine::NativePlayer::CurrentActivity()) {}

// The name must match the native method exactly, because it is looked up at run time: a
// misspelling still compiles and fails as a bridge exception on the call.
Maybe<std::string> AndroidDeviceInformation::Ask(const char* method) const {
    auto answer = deviceInfo_.Call<std::optional<std::string>>(method);
    // Only null becomes Nothing; an empty text goes on as an answer.
    if (!answer) return Functional::Maybe::Nothing;
    return Functional::Maybe::ToMaybe(std::move(*answer));
}

Maybe<std::string> AndroidDeviceInformation::GetLocale() const {
    return Ask("getLocale");
}
Maybe<std::string> AndroidDeviceInformation::GetLanguage() const {
    return Ask("getLanguage");
}
Maybe<std::string> AndroidDeviceInformation::GetRegionModifier() const {
    return Ask("getRegionModifier");
}
Maybe<std::string> AndroidDeviceInformation::GetPlatform() const {
    return Ask("getPlatform");
}
Maybe<std::string> AndroidDeviceInformation::GetOsVersion() const {
    // The native name has a capital S, unlike the C++ one.
    return Ask("getOSVersion");
}
Maybe<std::string> AndroidDeviceInformation::GetDeviceModel() const {
    return Ask("getDeviceModel");
}
Maybe<std::string> AndroidDeviceInformation::GetConnectionType() const {
    return Ask("getConnectionType");
}
Maybe<std::string> AndroidDeviceInformation::GetCarrier() const {
    return Ask("getCarrier");
}

}  // namespace Norvale::Platform::DeviceInfo::Core::Impl
