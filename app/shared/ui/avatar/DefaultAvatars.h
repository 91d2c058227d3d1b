#pragma once
// The default player pictures, in order; a user id always gets the same one. The shipped ones
// are listed by the settings asset "Settings/DefaultAvatars" ({"avatars": [texture names]}).
//
//   auto avatars = DefaultAvatars::FromAsset();
//   image->SetTexture(avatars->GetDefaultAvatar(user.UserId().Id()));

#include "platform_if/graphics/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Norvale::Application::SharedUI {

class DefaultAvatars {
  public:
    static constexpr std::string_view AssetName = "Settings/DefaultAvatars";

    explicit DefaultAvatars(std::vector<Engine::Texture2DPtr> avatars)
        : avatars_(std::move(avatars)) {}

    // The pictures the asset lists, through the installed texture store. A picture that cannot be
    // loaded is left out with an error on the console log, as is the whole list when the asset is
    // missing or malformed. Throws System::InvalidOperationException when no texture store is
    // installed.
    static std::shared_ptr<DefaultAvatars> FromAsset(std::string_view asset = AssetName);

    // The low 32 bits of the id, read as a signed number, remainder the number of pictures; a
    // negative remainder counts by its absolute value. Null when there are no pictures.
    Engine::Texture2DPtr GetDefaultAvatar(std::int64_t userId) const;
    // The index that GetDefaultAvatar uses for `userId` among `count` pictures (count > 0).
    static std::size_t IndexFor(std::int64_t userId, std::size_t count);

    const std::vector<Engine::Texture2DPtr>& Avatars() const { return avatars_; }

  private:
    std::vector<Engine::Texture2DPtr> avatars_;
};

}  // namespace Norvale::Application::SharedUI
