#pragma once
// The default player pictures, in order; a user id always gets the same one.
//
//   auto avatars = std::make_shared<DefaultAvatars>(textures);
//   image->SetTexture(avatars->GetDefaultAvatar(user.UserId().Id()));

#include "platform_if/graphics/Texture2D.h"

#include <cstdint>
#include <vector>

namespace Norvale::Application::SharedUI {

class DefaultAvatars {
  public:
    explicit DefaultAvatars(std::vector<Engine::Texture2DPtr> avatars)
        : avatars_(std::move(avatars)) {}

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
