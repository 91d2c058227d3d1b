/*
 * Builds the three actions on demand and joins them through shared stores: GetConfiguration reads
 * the synced store that SyncConfigurations fills and the default store that
 * SetDefaultConfiguration fills. The actions can be asked for in any order, since whichever comes
 * first makes the stores it needs. One mutex guards all the lazily made fields.
 */
#include "platform/remoteconfig/RemoteConfigurationsService.h"

#include "platform/remoteconfig/InMemoryConfigurations.h"
#include "platform/remoteconfig/PlatformRemoteConfigurations.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Platform::RemoteConfigurations {

RemoteConfigurationsService::RemoteConfigurationsService(std::shared_ptr<PlatformServices> services)
    : services_(std::move(services)) {
    // Tests the member because the parameter has been moved from by now and would be null even for
    // a good record.
    if (!services_) throw System::ArgumentNullException("services");
}

std::shared_ptr<Actions::GetConfiguration> RemoteConfigurationsService::GetConfiguration() {
    // The mutex is not recursive: calling another public action getter while holding it would
    // deadlock, so the private makers take no lock.
    const std::lock_guard guard(lock_);
    if (!getConfiguration_) {
        getConfiguration_ =
            std::make_shared<Actions::GetConfiguration>(Configurations(), DefaultConfigurations());
    }
    return getConfiguration_;
}

std::shared_ptr<Actions::SetDefaultConfiguration>
RemoteConfigurationsService::SetDefaultConfiguration() {
    const std::lock_guard guard(lock_);
    if (!setDefaultConfiguration_) {
        setDefaultConfiguration_ =
            std::make_shared<Actions::SetDefaultConfiguration>(DefaultConfigurations());
    }
    return setDefaultConfiguration_;
}

std::shared_ptr<Actions::SyncConfigurations> RemoteConfigurationsService::SyncConfigurations() {
    const std::lock_guard guard(lock_);
    if (!syncConfigurations_) {
        syncConfigurations_ =
            std::make_shared<Actions::SyncConfigurations>(Configurations(), RemoteSource());
    }
    return syncConfigurations_;
}

const std::shared_ptr<Domain::IConfigurations>& RemoteConfigurationsService::Configurations() {
    if (!configurations_) configurations_ = std::make_shared<Domain::InMemoryConfigurations>();
    return configurations_;
}

const std::shared_ptr<Domain::IDefaultConfigurations>&
RemoteConfigurationsService::DefaultConfigurations() {
    if (!defaultConfigurations_) {
        defaultConfigurations_ = std::make_shared<Domain::InMemoryDefaultConfigurations>();
    }
    return defaultConfigurations_;
}

const std::shared_ptr<Domain::IRemoteConfigurations>& RemoteConfigurationsService::RemoteSource() {
    if (!remoteSource_) {
        // The url, game id and web client are read once, when the source is made. If that throws,
        // the field stays null and the next SyncConfigurations call tries again.
        remoteSource_ = std::make_shared<Infrastructure::PlatformRemoteConfigurations>(
            services_->ApiUrl(), services_->GameId(), services_->WebClient());
    }
    return remoteSource_;
}

}  // namespace Norvale::Platform::RemoteConfigurations
