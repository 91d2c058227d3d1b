#pragma once
// The remote configurations of one platform record: its actions share one synced store and one
// default store, each part made on first use and then kept. Reached through
// PlatformServicesExtensions::RemoteConfigurations(services).

#include "platform/remoteconfig/GetConfiguration.h"
#include "platform/remoteconfig/IConfigurations.h"
#include "platform/remoteconfig/IRemoteConfigurations.h"
#include "platform/remoteconfig/SetDefaultConfiguration.h"
#include "platform/remoteconfig/SyncConfigurations.h"
#include "toolkit/web/PlatformServices.h"

#include <memory>
#include <mutex>

namespace Norvale::Platform::RemoteConfigurations {

class RemoteConfigurationsService {
  public:
    // Throws System::ArgumentNullException for a null record.
    explicit RemoteConfigurationsService(std::shared_ptr<PlatformServices> services);

    std::shared_ptr<Actions::GetConfiguration> GetConfiguration();
    std::shared_ptr<Actions::SetDefaultConfiguration> SetDefaultConfiguration();
    std::shared_ptr<Actions::SyncConfigurations> SyncConfigurations();

    const std::shared_ptr<PlatformServices>& Services() const { return services_; }

  private:
    // Callers hold lock_.
    const std::shared_ptr<Domain::IConfigurations>& Configurations();
    const std::shared_ptr<Domain::IDefaultConfigurations>& DefaultConfigurations();
    const std::shared_ptr<Domain::IRemoteConfigurations>& RemoteSource();

    const std::shared_ptr<PlatformServices> services_;
    std::mutex lock_;
    std::shared_ptr<Actions::GetConfiguration> getConfiguration_;
    std::shared_ptr<Domain::IConfigurations> configurations_;
    std::shared_ptr<Domain::IDefaultConfigurations> defaultConfigurations_;
    std::shared_ptr<Actions::SetDefaultConfiguration> setDefaultConfiguration_;
    std::shared_ptr<Actions::SyncConfigurations> syncConfigurations_;
    std::shared_ptr<Domain::IRemoteConfigurations> remoteSource_;
};

}  // namespace Norvale::Platform::RemoteConfigurations
