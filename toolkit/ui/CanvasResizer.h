#pragma once
// Chooses once, when it starts, whether the canvas on its object scales by the screen's width or
// by its height: by the height when the screen is at least as wide, for its height, as the
// scaler's reference, otherwise by the width. A later rotation keeps the choice.

#include "platform_if/ui/Canvas.h"

#include <memory>

namespace Norvale::Utils {

class CanvasResizer : public Scene::Component {
  public:
    std::shared_ptr<UI::CanvasScaler> CanvasScaler() const { return canvasScaler_; }
    float CurrentRatio() const { return currentRatio_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::shared_ptr<UI::CanvasScaler> canvasScaler_;
    float currentRatio_ = 0;
};

}  // namespace Norvale::Utils
