#pragma once
// A picture cut from a texture for image widgets: a rectangle of the texture in pixels (from its
// lower-left corner), the pivot inside that rectangle (0 to 1 on each axis) and how many pixels
// make one scene unit.
//
//   auto sprite = Engine::Sprite::Create(texture, {0, 0, 256, 256}, {0.5f, 0.5f}, 100);
//   image->SetSprite(sprite);

#include "platform_if/graphics/Texture2D.h"
#include "platform_if/scene/Rect.h"
#include "platform_if/scene/Vector2.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
  public:
    // Throws System::ArgumentNullException for a null texture and System::ArgumentException for
    // a rectangle that leaves the texture or a pixels-per-unit that is not positive.
    static SpritePtr Create(Texture2DPtr texture, Norvale::Scene::Rect rect,
                            Norvale::Scene::Vector2 pivot, float pixelsPerUnit);

    const Texture2DPtr& Texture() const { return texture_; }
    Norvale::Scene::Rect Rect() const { return rect_; }
    Norvale::Scene::Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The texture's name, which widgets show it by.
    const std::string& Name() const { return texture_->Name(); }
    // The rectangle's size in scene units.
    Norvale::Scene::Vector2 Size() const {
        return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
    }

  private:
    struct Checked {};

  public:
    // Made by Create, which checks the values first.
    Sprite(Checked, Texture2DPtr texture, Norvale::Scene::Rect rect, Norvale::Scene::Vector2 pivot,
           float pixelsPerUnit)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

  private:
    Texture2DPtr texture_;
    Norvale::Scene::Rect rect_;
    Norvale::Scene::Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace Engine
