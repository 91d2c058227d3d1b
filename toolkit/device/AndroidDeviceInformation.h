#pragma once

#include "platform_if/bridge/NativeBridge.h"
#include "toolkit/device/IDeviceInformation.h"

namespace Norvale::Platform::DeviceInfo::Core::Impl {

// Device information from the maker's native class "com.norvale.platform.deviceinfo.DeviceInfo",
// created with the current activity; each question is one call of that object. Failures of the
// native bridge reach the caller.
class AndroidDeviceInformation final : public IDeviceInformation {
  public:
    static constexpr const char* ClassName = "com.norvale.platform.deviceinfo.DeviceInfo";

    AndroidDeviceInformation();

    Functional::Maybe::Maybe<std::string> GetLocale() const override;
    Functional::Maybe::Maybe<std::string> GetLanguage() const override;
    Functional::Maybe::Maybe<std::string> GetRegionModifier() const override;
    Functional::Maybe::Maybe<std::string> GetPlatform() const override;
    Functional::Maybe::Maybe<std::string> GetOsVersion() const override;
    Functional::Maybe::Maybe<std::string> GetDeviceModel() const override;
    Functional::Maybe::Maybe<std::string> GetConnectionType() const override;
    Functional::Maybe::Maybe<std::string> GetCarrier() const override;

  private:
    Functional::Maybe::Maybe<std::string> Ask(const char* method) const;

    Engine::NativeObject deviceInfo_;
};

}  // namespace Norvale::Platform::DeviceInfo::Core::Impl
