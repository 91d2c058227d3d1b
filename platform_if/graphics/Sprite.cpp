/*
 * Makes sprites only from values that pass every check, so Size can divide by the pixels per unit
 * and Name can read the texture without testing them again.
 */
#include "platform_if/graphics/Sprite.h"

#include "platform_if/runtime/Exceptions.h"

#include <utility>

namespace Engine {

SpritePtr Sprite::Create(Texture2DPtr texture, Norvale::Scene::Rect rect,
                         Norvale::Scene::Vector2 pivot, float pixelsPerUnit) {
    if (!texture) throw System::ArgumentNullException("texture");
    // Edges may touch: in a 10 x 10 texture, x 5 with width 5 passes, while width 6 reaches 11 and
    // fails. A NaN fails its comparison.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                        rect.x + rect.width <= static_cast<float>(texture->Width()) &&
                        rect.y + rect.height <= static_cast<float>(texture->Height());
    if (!inside) {
        throw System::ArgumentException("The sprite's rectangle must lie within the texture",
                                        "rect");
    }
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(pixelsPerUnit > 0)) {
        throw System::ArgumentException("A sprite needs a positive pixels per unit",
                                        "pixelsPerUnit");
    }
    return std::make_shared<const Sprite>(Checked{}, std::move(texture), rect, pivot,
                                          pixelsPerUnit);
}

}  // namespace Engine
