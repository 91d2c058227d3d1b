#pragma once
// An avatar badge: the user's default picture at once, then the social profile picture when one
// arrives for a user with a social id. Disabling it drops a picture still on its way. Its template
// sets the sprite display and the default pictures. Main thread only.

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "app/shared/ui/avatar/SocialAvatarProvider.h"
#include "app/shared/values/User.h"
#include "platform_if/graphics/Sprite.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Image.h"

#include <memory>

namespace Norvale::Features::Gameplay::CarRace {

class RaceAvatar : public Scene::Component {
  public:
    static constexpr float PixelsPerUnit = 100.0f;

    // Set in the template.
    std::shared_ptr<UI::Image> avatar;
    std::shared_ptr<Application::SharedUI::DefaultAvatars> defaultAvatars;

    void ShowAvatar(const Application::User& user);
    // Shows the texture as the avatar's sprite; a null texture clears it.
    void DisplayTexture(const Engine::Texture2DPtr& texture);
    // The whole texture, pivot at its centre, 100 pixels per unit.
    static Engine::SpritePtr CreateSpriteFrom(const Engine::Texture2DPtr& texture);

  protected:
    // Takes the social picture provider from the registry.
    void Awake() override;
    void OnDisable() override { subscriptions_.Clear(); }
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    std::shared_ptr<Facebook::SocialAvatarProvider> socialAvatarProvider_;
    Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Norvale::Features::Gameplay::CarRace
