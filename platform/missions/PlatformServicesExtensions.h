#pragma once
// The process's one missions library. The first call makes it over the record it is given; every
// later call gives that same library, whatever record it is given.
//
//   auto missions = PlatformServicesExtensions::Missions(PlatformServices::Instance());
//   missions->GetOrCreateMissions()->Execute("42", 1, {"daily"}, false);

#include "platform/missions/MissionsService.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "toolkit/web/PlatformServices.h"

#include <memory>

namespace Norvale::Platform::Missions {

class PlatformServicesExtensions {
  public:
    PlatformServicesExtensions() = delete;

    // Throws System::ArgumentNullException when no library is made yet and `platformServices`
    // is null.
    static std::shared_ptr<MissionsService> Missions(
        const std::shared_ptr<PlatformServices>& platformServices);

    // Tests keep `System::ScopedInstall keep(PlatformServicesExtensions::Slot());` and call
    // `Slot().ResetForTests()`, so the next call makes a library afresh.
    static System::ProcessSlot<MissionsService>& Slot();
};

}  // namespace Norvale::Platform::Missions
