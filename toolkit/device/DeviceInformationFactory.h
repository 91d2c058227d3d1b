#pragma once

#include "toolkit/device/IDeviceInformation.h"

#include <memory>

namespace Norvale::Platform::DeviceInfo::Core::Factory {

class DeviceInformationFactory {
  public:
    DeviceInformationFactory() = delete;

    // A new AndroidDeviceInformation: the host's native runtime offers the maker's class, so the
    // phone's code path is the one taken everywhere.
    static std::shared_ptr<IDeviceInformation> CreateDeviceInformation();
};

}  // namespace Norvale::Platform::DeviceInfo::Core::Factory
