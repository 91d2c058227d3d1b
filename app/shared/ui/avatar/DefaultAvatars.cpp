#include "app/shared/ui/avatar/DefaultAvatars.h"

namespace Norvale::Application::SharedUI {

std::size_t DefaultAvatars::IndexFor(std::int64_t userId, std::size_t count) {
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(userId));
    const std::int64_t remainder =
        static_cast<std::int64_t>(low) % static_cast<std::int64_t>(count);
    return static_cast<std::size_t>(remainder < 0 ? -remainder : remainder);
}

Engine::Texture2DPtr DefaultAvatars::GetDefaultAvatar(std::int64_t userId) const {
    if (avatars_.empty()) return nullptr;
    return avatars_[IndexFor(userId, avatars_.size())];
}

}  // namespace Norvale::Application::SharedUI
