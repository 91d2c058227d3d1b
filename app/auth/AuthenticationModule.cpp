/*
 * Fills the container with what sign-in needs. The repository is built by hand and registered as
 * an instance, because three separate registrations by type would not promise one shared object
 * behind the three interfaces. LocalStorage is resolved right here, so it has to be registered
 * before Initialize runs.
 */
#include "app/auth/AuthenticationModule.h"

#include "app/auth/Authenticate.h"
#include "app/auth/GeoIpCountryResolverService.h"
#include "app/auth/HttpAuthenticationGateway.h"
#include "app/auth/VantaUserDetailsRepository.h"
#include "app/di/DependencyManager.h"
#include "toolkit/device/SecureStorageFactory.h"

namespace Norvale::Application {

void AuthenticationModule::Initialize() {
    const auto repository = std::make_shared<VantaUserDetailsRepository>(
        DependencyManager::Resolve<LocalStorage>(),
        Platform::Security::SecureStorageFactory::Get());
    DependencyManager::RegisterInstance<UserDetailsRepository>(repository);
    DependencyManager::RegisterInstance<UserIdProvider>(repository);
    DependencyManager::RegisterInstance<UserProvider>(repository);
    DependencyManager::Register<CountryResolverService, GeoIpCountryResolverService>();
    DependencyManager::Register<Utils::UniqueId::UniqueIdProvider>();
    DependencyManager::Register<AuthenticationGateway, HttpAuthenticationGateway>();
    DependencyManager::Register<Authenticate>();
}

}  // namespace Norvale::Application
