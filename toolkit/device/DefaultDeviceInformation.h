#pragma once

#include "toolkit/device/IDeviceInformation.h"

namespace Norvale::Platform::DeviceInfo::Core::Impl {

// Device information from the engine's own system information, for a device without the maker's
// native class: locale, language, region and carrier are "Unknown".
class DefaultDeviceInformation final : public IDeviceInformation {
  public:
    Functional::Maybe::Maybe<std::string> GetLocale() const override;
    Functional::Maybe::Maybe<std::string> GetLanguage() const override;
    Functional::Maybe::Maybe<std::string> GetRegionModifier() const override;
    // The name of the engine's runtime platform value.
    Functional::Maybe::Maybe<std::string> GetPlatform() const override;
    Functional::Maybe::Maybe<std::string> GetOsVersion() const override;
    Functional::Maybe::Maybe<std::string> GetDeviceModel() const override;
    // "WiFi" over a local network, "Cellular" over the carrier's data network, "None" without.
    Functional::Maybe::Maybe<std::string> GetConnectionType() const override;
    Functional::Maybe::Maybe<std::string> GetCarrier() const override;
};

}  // namespace Norvale::Platform::DeviceInfo::Core::Impl
