/*
 * Captures the device identifier at construction, so every later Execute returns the same stored
 * text without asking DeviceIdentity again.
 */
#include "platform/ads/tracking/DefaultAdDeviceIdentifierSupplier.h"

#include "platform/ads/config/DeviceIdentity.h"

namespace Norvale::XAds::Scripts {

DefaultAdDeviceIdentifierSupplier::DefaultAdDeviceIdentifierSupplier()
    : deviceUniqueIdentifier_(DeviceIdentity::UniqueIdentifier()) {}

}  // namespace Norvale::XAds::Scripts
