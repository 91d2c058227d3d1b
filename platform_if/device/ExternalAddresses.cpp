/*
 * Hands a URL unchanged to the installed opener, or throws with the URL in the message when there
 * is none.
 */
#include "platform_if/device/ExternalAddresses.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine {

void ExternalAddresses::Open(const std::string& url) {
    // Holding the opener in a local keeps it alive through Open, even if another is installed
    // meanwhile.
    const auto opener = Slot().Current();
    if (!opener) {
        throw System::InvalidOperationException("No address opener is installed to open \"" + url +
                                                "\".");
    }
    opener->Open(url);
}

std::shared_ptr<IAddressOpener> ExternalAddresses::Install(std::shared_ptr<IAddressOpener> opener) {
    return Slot().Install(std::move(opener));
}

System::ProcessSlot<IAddressOpener>& ExternalAddresses::Slot() {
    static System::ProcessSlot<IAddressOpener> slot("Engine::ExternalAddresses");
    return slot;
}

}  // namespace Engine
