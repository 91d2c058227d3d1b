/*
 * Supplies the device identifier from a process-wide slot, which starts out with the unique-id
 * provider as its source.
 */
#include "platform/ads/config/DeviceIdentity.h"

#include "toolkit/device/UniqueIdProvider.h"

namespace Norvale::XAds::Scripts {
namespace {

class InstallationIdentifier final : public AdDeviceIdentifierSupplier {
  public:
    std::string Execute() override { return Utils::UniqueId::UniqueIdProvider().Get(); }
};

}  // namespace

System::ProcessSlot<AdDeviceIdentifierSupplier>& DeviceIdentity::Source() {
    static System::ProcessSlot<AdDeviceIdentifierSupplier> slot(
        "Norvale::XAds::Scripts::DeviceIdentity", std::make_shared<InstallationIdentifier>());
    return slot;
}

std::string DeviceIdentity::UniqueIdentifier() {
    // Asks the current source on every call, so a newly installed one takes effect at once.
    return Source().Current()->Execute();
}

}  // namespace Norvale::XAds::Scripts
