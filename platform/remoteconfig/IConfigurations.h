#pragma once

#include "core/maybe/Maybe.h"
#include "platform/remoteconfig/Configuration.h"

#include <string>
#include <vector>

namespace Norvale::Platform::RemoteConfigurations::Domain {

// The synced values.
class IConfigurations {
  public:
    virtual ~IConfigurations() = default;
    // Replaces the whole content with the list's entries, in list order.
    virtual void Put(std::vector<Configuration> configurations) = 0;
    // Keys compare exactly, letter case included.
    virtual Functional::Maybe::Maybe<Configuration> Get(const std::string& key) const = 0;
};

// The defaults the game sets.
class IDefaultConfigurations {
  public:
    virtual ~IDefaultConfigurations() = default;
    virtual Functional::Maybe::Maybe<Configuration> Get(const std::string& key) const = 0;
    // Replaces the entry of an existing key or adds a new one.
    virtual void Put(Configuration configuration) = 0;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Domain
