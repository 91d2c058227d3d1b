/*
 * Missions asks a process-wide slot for its service and passes along a factory for when the slot
 * is empty, so the argument matters only to the call that fills it.
 */
#include "platform/missions/PlatformServicesExtensions.h"

namespace Norvale::Platform::Missions {

std::shared_ptr<MissionsService> PlatformServicesExtensions::Missions(
    const std::shared_ptr<PlatformServices>& platformServices) {
    return Slot().GetOrInstall(
        [&platformServices] { return std::make_shared<MissionsService>(platformServices); });
}

System::ProcessSlot<MissionsService>& PlatformServicesExtensions::Slot() {
    static System::ProcessSlot<MissionsService> slot(
        "Norvale::Platform::Missions::PlatformServicesExtensions");
    return slot;
}

}  // namespace Norvale::Platform::Missions
