/*
 * Makes the purchase service on first request and keeps it in a single process-wide slot.
 */
#include "platform/purchases/PlatformServicesExtensions.h"

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Platform::Purchases {

std::shared_ptr<PurchaseService> PlatformServicesExtensions::Purchases(
    const std::shared_ptr<PlatformServices>& services) {
    return Slot().GetOrInstall([&services] {
        if (!services) throw System::ArgumentNullException("platformServices");
        return std::make_shared<PurchaseService>(*services);
    });
}

System::ProcessSlot<PurchaseService>& PlatformServicesExtensions::Slot() {
    // A function-local static is set up on its first use, so no global's initialisation order
    // matters to callers.
    static System::ProcessSlot<PurchaseService> slot(
        "Norvale::Platform::Purchases::PlatformServicesExtensions");
    return slot;
}

}  // namespace Norvale::Platform::Purchases
