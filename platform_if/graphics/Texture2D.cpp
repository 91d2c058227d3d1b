/*
 * Keeps a texture's pixel buffer at exactly width x height x 4 bytes, both when it is made and
 * when it is refilled.
 */
#include "platform_if/graphics/Texture2D.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

// The sizes are declared before the pixels, so they are already clamped when the buffer is sized:
// -3 x 5 gives an empty one.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

void Texture2D::Reinitialize(int width, int height, std::vector<std::uint8_t> rgba) {
    // The signs are tested first because the casts wrap: -1 x -1 would otherwise come out as one
    // pixel and accept 4 bytes.
    if (width < 0 || height < 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw System::ArgumentException("The pixels do not fill a texture of " +
                                            std::to_string(width) + " x " + std::to_string(height) +
                                            ".",
                                        "rgba");
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
}

}  // namespace Engine
