#pragma once

#include "platform/ads/domain/AdSuppliers.h"

#include <string>

namespace Norvale::XAds::Scripts {

// The device's unique identifier (DeviceIdentity), read once when made.
class DefaultAdDeviceIdentifierSupplier final : public AdDeviceIdentifierSupplier {
  public:
    DefaultAdDeviceIdentifierSupplier();
    std::string Execute() override { return deviceUniqueIdentifier_; }

  private:
    std::string deviceUniqueIdentifier_;
};

}  // namespace Norvale::XAds::Scripts
