#pragma once
// One copy of an outlined text: where it is moved to and which half of each character it draws.

#include "platform_if/scene/Vector2.h"

namespace Effects {

enum class SmoothnessPrecision { x4 = 4, x8 = 8, x16 = 16, x24 = 24 };

class StrokeStepData {
  public:
    enum class Quadrant { Full = 0, TopLeft = 1, TopRight = 2, BottomLeft = 3, BottomRight = 4 };

    StrokeStepData(Norvale::Scene::Vector2 offset, Quadrant areaToDisplay)
        : offset_(offset), areaToDisplay_(areaToDisplay) {}

    Norvale::Scene::Vector2 Offset() const { return offset_; }
    Quadrant AreaToDisplay() const { return areaToDisplay_; }

  private:
    Norvale::Scene::Vector2 offset_;
    Quadrant areaToDisplay_;
};

}  // namespace Effects
