/*
 * Shows a user's picture in two steps: ShowAvatar displays the default, then subscribes to the
 * social provider, whose texture goes through the same DisplayTexture and replaces it. Without a
 * social id or a provider, the default stays.
 */
#include "game/carrace/RaceAvatar.h"

#include "app/di/DependencyManager.h"

namespace Norvale::Features::Gameplay::CarRace {

void RaceAvatar::Awake() {
    socialAvatarProvider_ =
        Application::DependencyManager::Resolve<Facebook::SocialAvatarProvider>();
}

void RaceAvatar::ShowAvatar(const Application::User& user) {
    // Drops the previous user's pending request first; otherwise a late picture could land on the
    // new user's badge.
    subscriptions_.Clear();
    if (defaultAvatars) DisplayTexture(defaultAvatars->GetDefaultAvatar(user.UserId().Id()));
    if (!user.SocialId().HasValue() || !socialAvatarProvider_) return;
    // Held weakly, so a picture still on its way doesn't keep the badge alive.
    std::weak_ptr<RaceAvatar> weak = std::static_pointer_cast<RaceAvatar>(shared_from_this());
    subscriptions_.Add(socialAvatarProvider_->Get(user.SocialId().Value())
                           .Subscribe([weak](const Engine::Texture2DPtr& texture) {
                               if (const auto self = weak.lock()) self->DisplayTexture(texture);
                           }));
}

void RaceAvatar::DisplayTexture(const Engine::Texture2DPtr& texture) {
    if (!avatar) return;
    avatar->SetSprite(texture ? CreateSpriteFrom(texture) : Engine::SpritePtr());
}

Engine::SpritePtr RaceAvatar::CreateSpriteFrom(const Engine::Texture2DPtr& texture) {
    return Engine::Sprite::Create(
        texture,
        {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        {0.5f, 0.5f}, PixelsPerUnit);
}

}  // namespace Norvale::Features::Gameplay::CarRace
