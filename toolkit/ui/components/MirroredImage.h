#pragma once
// An image squeezed into one half of its rectangle with its mirror image in the other half:
// horizontally the image keeps the left half, vertically the top half, and with both it keeps the
// top-left quarter. The shared ground of the two image-mirror components; place one of those.

#include "platform_if/scene/Rect.h"
#include "platform_if/ui/Image.h"

namespace Components::Detail {

class MirroredImage : public Norvale::UI::Image {
  public:
    static constexpr float OriginalSide = 0.5f;
    static constexpr float MirrorSide = 2.0f;

    bool HorizontalMirror() const { return horizontalMirror_; }
    void SetHorizontalMirror(bool value) {
        horizontalMirror_ = value;
        SetVerticesDirty();
    }
    bool VerticalMirror() const { return verticalMirror_; }
    void SetVerticalMirror(bool value) {
        verticalMirror_ = value;
        SetVerticesDirty();
    }

  protected:
    // Expects the image's mesh to be made of quads of four vertices.
    void OnPopulateMesh(Norvale::UI::VertexHelper& mesh) override;

  private:
    bool horizontalMirror_ = false;
    bool verticalMirror_ = false;
};

}  // namespace Components::Detail
