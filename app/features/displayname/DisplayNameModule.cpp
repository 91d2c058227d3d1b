/*
 * Registers the display name services, of which the masked name is built at once and needs the
 * user details repository to be registered beforehand.
 */
#include "app/features/displayname/DisplayNameModule.h"

#include "app/di/DependencyManager.h"
#include "app/features/displayname/CachedMaskDisplayName.h"
#include "app/features/displayname/ChangeRealUsername.h"
#include "app/features/displayname/RemoteInappropriateLanguageService.h"

namespace Norvale::Features::DisplayName {

void DisplayNameModule::Initialize() {
    using Application::DependencyManager;
    DependencyManager::Register<ChangeRealUsername>();
    // One object serves both keys, so a name set through UpdateMaskedDisplayName is the one
    // MaskDisplayName hands out.
    const auto masked = std::make_shared<CachedMaskDisplayName>(
        DependencyManager::Resolve<Application::UserDetailsRepository>());
    DependencyManager::RegisterInstance<MaskDisplayName>(masked);
    DependencyManager::RegisterInstance<UpdateMaskedDisplayName>(masked);
    DependencyManager::Register<InappropriateLanguageService, RemoteInappropriateLanguageService>();
}

}  // namespace Norvale::Features::DisplayName
