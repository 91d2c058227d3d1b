#pragma once

#include "platform/remoteconfig/IConfigurations.h"
#include "platform/remoteconfig/IRemoteConfigurations.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>
#include <string>

namespace Norvale::Platform::RemoteConfigurations::Actions {

// Fetches the user's values and replaces the synced store with them. The unit value and the end
// come on the thread the remote source answers on; a failure leaves the store as it was.
class SyncConfigurations {
  public:
    SyncConfigurations(std::shared_ptr<Domain::IConfigurations> configurations,
                       std::shared_ptr<Domain::IRemoteConfigurations> remoteConfigurations);
    virtual ~SyncConfigurations() = default;

    // `userId` is the decimal text of the user's id.
    virtual Reactive::Observable<Reactive::Unit> Execute(const std::string& userId,
                                                         Domain::PlatformType platformType,
                                                         const std::string& version,
                                                         const std::string& countryIso,
                                                         const std::string& tag) const;

  protected:
    SyncConfigurations() = default;

  private:
    std::shared_ptr<Domain::IConfigurations> configurations_;
    std::shared_ptr<Domain::IRemoteConfigurations> remoteConfigurations_;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Actions
