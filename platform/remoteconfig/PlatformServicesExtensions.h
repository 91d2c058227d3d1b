#pragma once
// The process's one remote-configurations service. The first call makes it over the record it is
// given; every later call gives that same service, whatever record it is given.
//
//   auto remote = PlatformServicesExtensions::RemoteConfigurations(PlatformServices::Instance());
//   remote->GetConfiguration()->Execute("feature_lives");
//
// - The process's remote configurations:
//   `PlatformServicesExtensions::RemoteConfigurations(services)` (namespace
//   `Norvale::Platform::RemoteConfigurations`) makes the service over the first record it is given
//   and returns that one ever after. Its actions: `SyncConfigurations()->Execute(userId,
//   PlatformType::Android, version, country, tag)` (a unit on the thread pool once the synced store
//   is replaced; a failure leaves it as it was), `GetConfiguration()->Execute(key)` (synced value,
//   else default, else `Nothing`), `SetDefaultConfiguration()->Execute(key, value)` (any value with
//   a text form). Tests keep `System::ScopedInstall keep(PlatformServicesExtensions::Slot());`.
// - `Configuration` readers follow the platform's rules: `AsBool` ("True"/"False", any case, white
//   space around), `AsInt`, `AsFloat`, `AsDouble`; a wrong format is
//   `BadConfigurationParseException`, a number out of range `System::OverflowException`. Numbers
//   with a fraction are written and read in the device culture:
//   `Engine::NumberFormatInfo::CurrentCulture()` (`platform_if/device/NumberFormatInfo.h`, from
//   `ISystemInfo::CultureName()`; the host reads LC_ALL, LC_NUMERIC, LANG). Tests pin it with
//   `Norvale::Testing::ScopedCulture culture("de-DE");`. JSON `null` answers read as "".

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
