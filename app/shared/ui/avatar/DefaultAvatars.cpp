/*
 * Reads a list of texture names from a JSON asset, loads the textures and picks one of them by
 * user id. A bad entry or list is logged and FromAsset goes on with what is left, possibly
 * nothing. An entry left out moves the later pictures down by one and changes the count, so an id
 * keeps its picture as long as the same entries load.
 */
#include "app/shared/ui/avatar/DefaultAvatars.h"

#include "core/json/JsonRecord.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/resources/JsonAsset.h"
#include "toolkit/web/RequestLog.h"

#include <string>

namespace Norvale::Application::SharedUI {
namespace {

struct DefaultAvatarsAsset {
    std::vector<std::string> Avatars;
};
NORVALE_JSON_RECORD(DefaultAvatarsAsset, Avatars)

std::vector<std::string> ListedPictures(std::string_view asset) {
    try {
        if (auto listed = Engine::Resources::Load<DefaultAvatarsAsset>(asset)) {
            return std::move(listed->Avatars);
        }
        Engine::ConsoleLog::Error("There is no default avatar list \"" + std::string(asset) +
                                  "\".");
    } catch (const System::FormatException& error) {
        Engine::ConsoleLog::Error(
            "The default avatar list \"" + std::string(asset) +
            "\" cannot be read: " + Web::Client::RequestLog::EscapeControls(error.what()));
    }
    return {};
}

// Both a null result and a rejected name end in the same log line and a null return, which
// FromAsset leaves out; other exceptions pass through.
Engine::Texture2DPtr LoadPicture(const std::string& name) {
    Engine::Texture2DPtr texture;
    try {
        texture = Engine::Textures::Load(name);
    } catch (const System::ArgumentException&) {
        // A name that is no plain resource path: reported below like a missing picture.
    }
    if (!texture) {
        Engine::ConsoleLog::Error("The default avatar \"" +
                                  Web::Client::RequestLog::EscapeControls(name) +
                                  "\" could not be loaded.");
    }
    return texture;
}

}  // namespace

std::shared_ptr<DefaultAvatars> DefaultAvatars::FromAsset(std::string_view asset) {
    std::vector<Engine::Texture2DPtr> pictures;
    for (const auto& name : ListedPictures(asset)) {
        if (auto picture = LoadPicture(name)) pictures.push_back(std::move(picture));
    }
    return std::make_shared<DefaultAvatars>(std::move(pictures));
}

std::size_t DefaultAvatars::IndexFor(std::int64_t userId, std::size_t count) {
    // Going through uint32_t keeps the low 32 bits, and the second cast reads them as signed:
    // 0xFFFFFFFF becomes -1.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(userId));
    // The count is made signed first; with an unsigned 64-bit one, -3 among 8 pictures would give
    // 5 instead of 3.
    const std::int64_t remainder =
        static_cast<std::int64_t>(low) % static_cast<std::int64_t>(count);
    return static_cast<std::size_t>(remainder < 0 ? -remainder : remainder);
}

Engine::Texture2DPtr DefaultAvatars::GetDefaultAvatar(std::int64_t userId) const {
    // Keeps a count of zero away from IndexFor, which divides by it.
    if (avatars_.empty()) return nullptr;
    return avatars_[IndexFor(userId, avatars_.size())];
}

}  // namespace Norvale::Application::SharedUI
