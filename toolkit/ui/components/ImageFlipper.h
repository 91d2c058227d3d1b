#pragma once
// An image drawn flipped about its pivot: horizontally, vertically or both (half a turn).

#include "platform_if/ui/Image.h"

namespace Components {

class ImageFlipper : public Norvale::UI::Image {
  public:
    bool HorizontalFlip() const { return horizontalFlip_; }
    void SetHorizontalFlip(bool value) {
        horizontalFlip_ = value;
        SetVerticesDirty();
    }
    bool VerticalFlip() const { return verticalFlip_; }
    void SetVerticalFlip(bool value) {
        verticalFlip_ = value;
        SetVerticesDirty();
    }

  protected:
    void OnPopulateMesh(Norvale::UI::VertexHelper& mesh) override;

  private:
    bool horizontalFlip_ = false;
    bool verticalFlip_ = false;
};

}  // namespace Components
