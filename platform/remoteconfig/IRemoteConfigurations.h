#pragma once

#include "platform/remoteconfig/Configuration.h"
#include "platform/remoteconfig/PlatformType.h"
#include "platform_if/rx/Observable.h"

#include <string>
#include <vector>

namespace Norvale::Platform::RemoteConfigurations::Domain {

// Where the synced values come from.
class IRemoteConfigurations {
  public:
    virtual ~IRemoteConfigurations() = default;
    // One list of the user's values, in the answer's order, then the end; or a failure.
    virtual Reactive::Observable<std::vector<Configuration>> GetClientValues(
        const std::string& userId, PlatformType platform, const std::string& version,
        const std::string& country, const std::string& tag) const = 0;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Domain
