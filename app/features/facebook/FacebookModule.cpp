/*
 * Binds the picture gateway and the avatar provider to their HTTP classes in the dependency
 * registry, so code that resolves them need not know the implementation.
 */
#include "app/features/facebook/FacebookModule.h"

#include "app/di/DependencyManager.h"
#include "app/features/facebook/HttpFacebookAvatarProvider.h"
#include "app/features/facebook/HttpFacebookProfilePhotoGateway.h"

namespace Norvale::Features::Facebook {

void FacebookModule::Initialize() {
    using Application::DependencyManager;
    DependencyManager::Register<FacebookProfilePhotoGateway, HttpFacebookProfilePhotoGateway>();
    DependencyManager::Register<SocialAvatarProvider, HttpFacebookAvatarProvider>();
}

}  // namespace Norvale::Features::Facebook
