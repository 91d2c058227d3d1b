#pragma once
// A player's picture: at once the default picture of the user id, then, for a player with a
// social id, the social profile picture when it arrives (SocialAvatarProvider of the registry).
// Disabling the widget drops a picture still on its way. Made-up players get made-up pictures.
// Its template sets the raw image and the default pictures. Main thread only.
//
//   avatar->Populate(user);
//   avatar->PopulateWithFakeAvatar(botUser);

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "app/shared/values/User.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/RawImage.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

class VantaUserAvatarWidget : public Scene::Component {
  public:
    static constexpr const char* AvatarErrorEvent = "tec_avatar_error";
    static constexpr const char* FakeUsersFolder = "FakeUsers/";
    static constexpr int FakeUsersCount = 108;

    // Shows the user's default picture, then follows the social picture of a user with a social
    // id (a picture still coming for an earlier user is dropped).
    void Populate(const User& user);
    // A pseudo-random choice fixed by the id: the default picture, or the made-up picture
    // "FakeUsers/<n>" (n from 1 to 108) loaded in the background and shown when it has loaded.
    void PopulateWithFakeAvatar(const User& user);

    // The made-up picture's number for `userId`, and whether the id gets one at all.
    static int FakeAvatarNumber(std::int64_t userId);
    static bool UsesFakeAvatar(std::int64_t userId);

    const std::shared_ptr<UI::RawImage>& AvatarImage() const { return avatarImage_; }
    void SetAvatarImage(std::shared_ptr<UI::RawImage> image) { avatarImage_ = std::move(image); }
    const std::shared_ptr<DefaultAvatars>& GetDefaultAvatars() const { return defaultAvatars_; }
    void SetDefaultAvatars(std::shared_ptr<DefaultAvatars> avatars) {
        defaultAvatars_ = std::move(avatars);
    }

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ShowDefault(const User& user);
    void SetRawImage(const Engine::Texture2DPtr& texture);

    std::shared_ptr<UI::RawImage> avatarImage_;
    std::shared_ptr<DefaultAvatars> defaultAvatars_;
    Reactive::CompositeDisposable disposables_;
    // The made-up picture's load runs apart from the subscriptions: disabling does not stop it.
    Reactive::SerialDisposable fakeAvatarLoad_;
};

}  // namespace Norvale::Application::SharedUI
