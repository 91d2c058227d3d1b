/*
 * Writes a default into the store as a key with its text, replacing any earlier one.
 */
#include "platform/remoteconfig/SetDefaultConfiguration.h"

namespace Norvale::Platform::RemoteConfigurations::Actions {

SetDefaultConfiguration::SetDefaultConfiguration(
    std::shared_ptr<Domain::IDefaultConfigurations> defaultConfigurations)
    : defaultConfigurations_(std::move(defaultConfigurations)) {}

void SetDefaultConfiguration::Execute(const std::string& key, const DefaultValue& value) {
    // The text was fixed when `value` was built, so a later culture change does not rewrite it.
    defaultConfigurations_->Put(Domain::Configuration(key, value.Text()));
}

}  // namespace Norvale::Platform::RemoteConfigurations::Actions
