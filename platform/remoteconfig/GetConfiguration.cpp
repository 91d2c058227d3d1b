/*
 * Looks a key up in the synced store first and turns to the defaults for a key that store lacks.
 */
#include "platform/remoteconfig/GetConfiguration.h"

namespace Norvale::Platform::RemoteConfigurations::Actions {

GetConfiguration::GetConfiguration(
    std::shared_ptr<Domain::IConfigurations> configurations,
    std::shared_ptr<Domain::IDefaultConfigurations> defaultConfigurations)
    : configurations_(std::move(configurations)),
      defaultConfigurations_(std::move(defaultConfigurations)) {}

Functional::Maybe::Maybe<Domain::Configuration> GetConfiguration::Execute(
    const std::string& parameterKey) const {
    // The lambda borrows parameterKey and this, so it has to run before Execute returns.
    return configurations_->Get(parameterKey).OrGet([&] {
        return defaultConfigurations_->Get(parameterKey);
    });
}

}  // namespace Norvale::Platform::RemoteConfigurations::Actions
