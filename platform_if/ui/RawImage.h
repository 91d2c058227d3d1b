#pragma once
// A widget that draws a texture (by name) as it is, through a rectangle of texture coordinates.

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
        SetAllDirty();
    }
    Scene::Rect UvRect() const { return uvRect_; }
    void SetUvRect(Scene::Rect rect) {
        uvRect_ = rect;
        SetVerticesDirty();
    }

  private:
    std::string texture_;
    Scene::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Norvale::UI
