#pragma once
// The device's unique identifier as the advertising library reads it. The process's source is
// the installation id of the unique-id provider (the native side's device id when usable, else
// an id kept in the secure store); tests install a fixed one.
//
//   System::ScopedInstall scoped(DeviceIdentity::Source(), std::make_shared<FixedIdentifier>());

#include "platform/ads/domain/AdSuppliers.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <string>

namespace Norvale::XAds::Scripts {

class DeviceIdentity {
  public:
    DeviceIdentity() = delete;

    static System::ProcessSlot<AdDeviceIdentifierSupplier>& Source();
    // The installed source's answer.
    static std::string UniqueIdentifier();
};

}  // namespace Norvale::XAds::Scripts
