/*
 * Chooses the implementation behind DeviceInformation; its constructor runs here, so a missing
 * native class throws before a getter is reached.
 */
#include "toolkit/device/DeviceInformationFactory.h"

#include "toolkit/device/AndroidDeviceInformation.h"

namespace Norvale::Platform::DeviceInfo::Core::Factory {

std::shared_ptr<IDeviceInformation> DeviceInformationFactory::CreateDeviceInformation() {
    return std::make_shared<Impl::AndroidDeviceInformation>();
}

}  // namespace Norvale::Platform::DeviceInfo::Core::Factory
