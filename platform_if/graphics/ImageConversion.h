#pragma once
// Decoding encoded pictures (PNG, JPEG) into textures through the installed decoder.
//
//   auto texture = std::make_shared<Engine::Texture2D>(2, 2);
//   bool decoded = Engine::ImageConversion::LoadImage(*texture, bytes);  // sized to the image
//
// A test installs its own decoder for its duration with `Engine::ScopedImageDecoder`.
//
// - Pictures are `Engine::Texture2D` (`platform_if/graphics/`): RGBA rows from the top, held by
//   `Engine::Texture2DPtr`. Decode with `Engine::ImageConversion::LoadImage(texture, bytes)`: true
//   and the texture resized to the picture, or false and the texture untouched. The host's decoder
//   is `Norvale::Host::PngJpegImageDecoder` (libpng, libjpeg-turbo), which refuses pictures wider
//   or taller than the host setting "maxImageDimension" (4096) from their header. Tests:
//   `Engine::ScopedImageDecoder`.

#include "platform_if/graphics/Texture2D.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

// Safe to call from any thread.
class IImageDecoder {
  public:
    virtual ~IImageDecoder() = default;
    // Fills `texture` with the picture that `data` encodes and gives true; gives false, leaving
    // the texture as it was, when the bytes are no picture this decoder reads or the picture is
    // larger than the decoder accepts.
    virtual bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> data) const = 0;
};

class ImageConversion {
  public:
    ImageConversion() = delete;

    // Throws System::InvalidOperationException when no decoder is installed.
    static bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> data);

    // Replaces the process's decoder (null removes it); gives the previous one.
    static std::shared_ptr<IImageDecoder> Install(std::shared_ptr<IImageDecoder> decoder);

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<IImageDecoder>& Slot();
};

// Installs a decoder for the life of this object, then puts the previous one back.
class ScopedImageDecoder : public System::ScopedInstall<IImageDecoder> {
  public:
    explicit ScopedImageDecoder(std::shared_ptr<IImageDecoder> decoder)
        : ScopedInstall(ImageConversion::Slot(), std::move(decoder)) {}
};

}  // namespace Engine
