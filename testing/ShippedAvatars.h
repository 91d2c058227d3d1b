#pragma once
// The default avatars that ship in assets/, read as the client reads them: through the host's
// resource and texture stores (installed only while they load) and its picture decoder.
//
//   RegisterRoomTemplates(world, Norvale::Testing::ShippedAvatars());
//   EXPECT_EQ(image->Texture(), Norvale::Testing::ShippedAvatarName(42));

#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "host/graphics/ImageTextureStore.h"
#include "host/graphics/PngJpegImageDecoder.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/resources/Resources.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Testing {

inline std::shared_ptr<Application::SharedUI::DefaultAvatars> ShippedAvatars() {
    const Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    const Engine::ScopedImageDecoder decoder{std::make_shared<Host::PngJpegImageDecoder>(1024)};
    const Engine::ScopedTextureStore textures{std::make_shared<Host::ImageTextureStore>()};
    return Application::SharedUI::DefaultAvatars::FromAsset();
}

// The texture name of the shipped picture that a player of that id gets (eight pictures).
inline std::string ShippedAvatarName(std::int64_t userId) {
    const auto index = Application::SharedUI::DefaultAvatars::IndexFor(userId, 8);
    return "Avatars/Default/avatar_0" + std::to_string(index + 1);
}

}  // namespace Norvale::Testing
