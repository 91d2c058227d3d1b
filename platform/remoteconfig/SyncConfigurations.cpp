/*
 * Turns the remote source's answer into a store update: Execute asks for the client values, and
 * the mapping step writes them to the store and passes on a unit in their place.
 */
#include "platform/remoteconfig/SyncConfigurations.h"

namespace Norvale::Platform::RemoteConfigurations::Actions {

SyncConfigurations::SyncConfigurations(
    std::shared_ptr<Domain::IConfigurations> configurations,
    std::shared_ptr<Domain::IRemoteConfigurations> remoteConfigurations)
    : configurations_(std::move(configurations)),
      remoteConfigurations_(std::move(remoteConfigurations)) {}

Reactive::Observable<Reactive::Unit> SyncConfigurations::Execute(const std::string& userId,
                                                                 Domain::PlatformType platformType,
                                                                 const std::string& version,
                                                                 const std::string& countryIso,
                                                                 const std::string& tag) const {
    // Select's function runs for values only; an error goes past it to the subscriber, so Put is
    // not reached. The lambda holds its own pointer to the store, which keeps it alive if this
    // action is destroyed before the answer comes.
    return remoteConfigurations_->GetClientValues(userId, platformType, version, countryIso, tag)
        .Select(
            [configurations = configurations_](const std::vector<Domain::Configuration>& values) {
                // Put comes before the unit is returned, so a subscriber that reads the store on
                // receiving it finds the new values.
                configurations->Put(values);
                return Reactive::Unit{};
            });
}

}  // namespace Norvale::Platform::RemoteConfigurations::Actions
