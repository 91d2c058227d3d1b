/*
 * Hands out the service through a process slot, which runs the factory only when it holds no
 * service yet.
 */
#include "platform/remoteconfig/PlatformServicesExtensions.h"

namespace Norvale::Platform::RemoteConfigurations {

std::shared_ptr<RemoteConfigurationsService> PlatformServicesExtensions::RemoteConfigurations(
    const std::shared_ptr<PlatformServices>& services) {
    return Slot().GetOrInstall(
        [&services] { return std::make_shared<RemoteConfigurationsService>(services); });
}

System::ProcessSlot<RemoteConfigurationsService>& PlatformServicesExtensions::Slot() {
    // A function-local static is built on the first call, so code running during static
    // initialization can use it too.
    static System::ProcessSlot<RemoteConfigurationsService> slot(
        "Norvale::Platform::RemoteConfigurations::PlatformServicesExtensions");
    return slot;
}

}  // namespace Norvale::Platform::RemoteConfigurations
