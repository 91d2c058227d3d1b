/*
 * Turns a texture name into a texture by trying each extension in turn and handing the first
 * resource found to the installed decoder.
 */
#include "host/graphics/ImageTextureStore.h"

#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/resources/Resources.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Norvale::Host {

Engine::Texture2DPtr ImageTextureStore::Load(std::string_view name) const {
    static constexpr std::array<std::string_view, 3> kExtensions{".png", ".jpg", ".bytes"};
    for (const auto extension : kExtensions) {
        const auto bytes = Engine::Resources::LoadText(std::string(name) + std::string(extension));
        if (!bytes) continue;
        auto texture = std::make_shared<Engine::Texture2D>(2, 2);
        const std::span data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        // The first resource found decides: a .png that does not decode gives null even if a .jpg
        // exists.
        if (!Engine::ImageConversion::LoadImage(*texture, data)) return nullptr;
        texture->SetName(std::string(name));
        return texture;
    }
    return nullptr;
}

}  // namespace Norvale::Host
