/*
 * Passes each decode to the decoder the process slot holds at that moment; an empty slot throws
 * instead of returning false, so false keeps its single meaning of a picture the decoder refused.
 */
#include "platform_if/graphics/ImageConversion.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine {

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const std::uint8_t> data) {
    const auto decoder = Slot().Current();
    if (!decoder) {
        throw System::InvalidOperationException("No image decoder is installed.");
    }
    return decoder->LoadImage(texture, data);
}

std::shared_ptr<IImageDecoder> ImageConversion::Install(std::shared_ptr<IImageDecoder> decoder) {
    return Slot().Install(std::move(decoder));
}

System::ProcessSlot<IImageDecoder>& ImageConversion::Slot() {
    static System::ProcessSlot<IImageDecoder> slot("Engine::ImageConversion");
    return slot;
}

}  // namespace Engine
