/*
 * Gives static access to the device questions. Each function has the factory make an
 * implementation, asks it a single question and lets it go, so nothing is shared between calls. An
 * exception from creating the object or from the question passes straight through.
 */
#include "toolkit/device/DeviceInformation.h"

#include "toolkit/device/DeviceInformationFactory.h"

namespace Norvale::Platform::DeviceInfo {

using Core::Factory::DeviceInformationFactory;
using Functional::Maybe::Maybe;

// The implementation is a temporary that lives until the return statement ends; the Maybe is
// returned by value and outlives it.
Maybe<std::string> DeviceInformation::Locale() {
    return DeviceInformationFactory::CreateDeviceInformation()->GetLocale();
}
Maybe<std::string> DeviceInformation::Language() {
    return DeviceInformationFactory::CreateDeviceInformation()->GetLanguage();
}
Maybe<std::string> DeviceInformation::RegionModifier() {
    return DeviceInformationFactory::CreateDeviceInformation()->GetRegionModifier();
}
Maybe<std::string> DeviceInformation::Platform() {
    return DeviceInformationFactory::CreateDeviceInformation()->GetPlatform();
}
Maybe<std::string> DeviceInformation::OsVersion() {
    return DeviceInformationFactory::CreateDeviceInformation()->GetOsVersion();
}
Maybe<std::string> DeviceInformation::DeviceModel() {
    return DeviceInformationFactory::CreateDeviceInformation()->GetDeviceModel();
}
// Two calls may give different answers, since the first one is not remembered.
Maybe<std::string> DeviceInformation::ConnectionType() {
    return DeviceInformationFactory::CreateDeviceInformation()->GetConnectionType();
}
Maybe<std::string> DeviceInformation::Carrier() {
    return DeviceInformationFactory::CreateDeviceInformation()->GetCarrier();
}

}  // namespace Norvale::Platform::DeviceInfo
