#include "platform/remoteconfig/PlatformServicesExtensions.h"

#include <mutex>

namespace Norvale::Platform::RemoteConfigurations {

std::shared_ptr<RemoteConfigurationsService> PlatformServicesExtensions::RemoteConfigurations(
    const std::shared_ptr<PlatformServices>& services) {
    if (auto service = Slot().Current()) return service;
    // Two first calls at once still make one service.
    static std::mutex making;
    const std::lock_guard guard(making);
    if (auto service = Slot().Current()) return service;
    auto service = std::make_shared<RemoteConfigurationsService>(services);
    Slot().Install(service);
    return service;
}

System::ProcessSlot<RemoteConfigurationsService>& PlatformServicesExtensions::Slot() {
    static System::ProcessSlot<RemoteConfigurationsService> slot(
        "Norvale::Platform::RemoteConfigurations::PlatformServicesExtensions");
    return slot;
}

}  // namespace Norvale::Platform::RemoteConfigurations
