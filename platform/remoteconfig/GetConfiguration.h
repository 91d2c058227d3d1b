#pragma once

#include "core/maybe/Maybe.h"
#include "platform/remoteconfig/IConfigurations.h"

#include <memory>
#include <string>

namespace Norvale::Platform::RemoteConfigurations::Actions {

// A value by key: the synced one when there is one, else the default, else nothing.
class GetConfiguration {
  public:
    GetConfiguration(std::shared_ptr<Domain::IConfigurations> configurations,
                     std::shared_ptr<Domain::IDefaultConfigurations> defaultConfigurations);
    virtual ~GetConfiguration() = default;

    virtual Functional::Maybe::Maybe<Domain::Configuration> Execute(
        const std::string& parameterKey) const;

  protected:
    // For doubles that answer Execute themselves.
    GetConfiguration() = default;

  private:
    std::shared_ptr<Domain::IConfigurations> configurations_;
    std::shared_ptr<Domain::IDefaultConfigurations> defaultConfigurations_;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Actions
