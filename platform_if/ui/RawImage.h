#pragma once
// A widget that draws a texture as it is, through a rectangle of texture coordinates. A texture
// is set by name (a stored asset) or as a picture in memory, which also gives its name.
//
// - `UI::RawImage::SetTexture(Texture2DPtr)` shows a picture in memory (its name becomes
//   `Texture()`, the picture is `Picture()`).

#include "platform_if/graphics/Texture2D.h"
#include "platform_if/scene/Rect.h"
#include "platform_if/ui/Graphic.h"

#include <string>

namespace Norvale::UI {

class RawImage : public Graphic {
  public:
    // "" when no texture is set.
    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string texture) {
        texture_ = std::move(texture);
        picture_ = nullptr;
        SetAllDirty();
    }
    // The picture in memory; null when the texture was set by name or not at all.
    const Engine::Texture2DPtr& Picture() const { return picture_; }
    void SetTexture(Engine::Texture2DPtr picture) {
        texture_ = picture ? picture->Name() : std::string();
        picture_ = std::move(picture);
        SetAllDirty();
    }
    Scene::Rect UvRect() const { return uvRect_; }
    void SetUvRect(Scene::Rect rect) {
        uvRect_ = rect;
        SetVerticesDirty();
    }

  private:
    std::string texture_;
    Engine::Texture2DPtr picture_;
    Scene::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Norvale::UI
