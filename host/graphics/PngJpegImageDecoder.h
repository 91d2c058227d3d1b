#pragma once
// The host's image decoder: PNG through libpng and JPEG through libjpeg-turbo, told apart by their
// signatures, decoded to RGBA. A picture wider or taller than the bound is refused from its header,
// before any pixel memory is taken, so a hostile file cannot make the client allocate gigabytes.

#include "platform_if/graphics/ImageConversion.h"

namespace Norvale::Host {

class PngJpegImageDecoder final : public Engine::IImageDecoder {
  public:
    // `maxDimension`: the widest and tallest picture accepted, in pixels.
    explicit PngJpegImageDecoder(int maxDimension);
    // The bound of the host setting "maxImageDimension".
    static std::shared_ptr<PngJpegImageDecoder> FromHostSettings();

    bool LoadImage(Engine::Texture2D& texture, std::span<const std::uint8_t> data) const override;

  private:
    int maxDimension_;
};

}  // namespace Norvale::Host
