#pragma once
// The process's one remote-configurations service. The first call makes it over the record it is
// given; every later call gives that same service, whatever record it is given.
//
//   auto remote = PlatformServicesExtensions::RemoteConfigurations(PlatformServices::Instance());
//   remote->GetConfiguration()->Execute("feature_lives");

#include "platform/remoteconfig/RemoteConfigurationsService.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "toolkit/web/PlatformServices.h"

#include <memory>

namespace Norvale::Platform::RemoteConfigurations {

class PlatformServicesExtensions {
  public:
    PlatformServicesExtensions() = delete;

    // Throws System::ArgumentNullException when no service is made yet and `services` is null.
    static std::shared_ptr<RemoteConfigurationsService> RemoteConfigurations(
        const std::shared_ptr<PlatformServices>& services);

    // Tests keep `System::ScopedInstall keep(PlatformServicesExtensions::Slot());`, so the next
    // call makes a service afresh.
    static System::ProcessSlot<RemoteConfigurationsService>& Slot();
};

}  // namespace Norvale::Platform::RemoteConfigurations
