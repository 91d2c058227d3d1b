#pragma once
// The host's textures: PNG or JPEG pictures among the resources ("FakeUsers/12" is the resource
// FakeUsers/12.png, else .jpg, else .bytes), decoded by the installed image decoder. A resource
// that is no picture the decoder reads gives no texture.

#include "platform_if/graphics/Textures.h"

namespace Norvale::Host {

class ImageTextureStore final : public Engine::ITextureStore {
  public:
    // Reads through the installed resource store, so names are checked as every resource name is.
    Engine::Texture2DPtr Load(std::string_view name) const override;
};

}  // namespace Norvale::Host
