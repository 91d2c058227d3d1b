/*
 * Answers a picture request from memory when the id is already known; otherwise it asks the
 * gateway and stores the texture on its way to the subscriber.
 */
#include "app/features/facebook/HttpFacebookAvatarProvider.h"

#include "platform_if/rx/Sources.h"

namespace Norvale::Features::Facebook {

HttpFacebookAvatarProvider::HttpFacebookAvatarProvider(
    std::shared_ptr<FacebookProfilePhotoGateway> gateway)
    : gateway_(std::move(gateway)) {}

Reactive::Observable<Engine::Texture2DPtr> HttpFacebookAvatarProvider::Get(
    const Application::SocialId& socialId) {
    const std::string& id = socialId.FacebookId();
    if (const auto found = texturesById_->find(id); found != texturesById_->end()) {
        return Reactive::Return(found->second);
    }
    // An answer that ends without a texture never runs this step, so the id stays unknown.
    return gateway_->GetProfilePicture(id).Do(
        [textures = texturesById_, id](const Engine::Texture2DPtr& texture) {
            (*textures)[id] = texture;
        });
}

}  // namespace Norvale::Features::Facebook
