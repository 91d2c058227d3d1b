#pragma once
// One cubic Bezier route: the world positions of four control objects, P0 to P3, set in the
// scene template.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Vector2.h"

#include <array>
#include <memory>

namespace Norvale::Application {

class BezierPath final : public Scene::Component {
  public:
    using ControlPointArray = std::array<std::shared_ptr<Scene::GameObject>, 4>;

    const ControlPointArray& ControlPoints() const { return controlPoints_; }
    void SetControlPoints(ControlPointArray controlPoints) {
        controlPoints_ = std::move(controlPoints);
    }

    // The world position of control point `index` (0 to 3) as (x, y).
    Scene::Vector2 Get(int index) const;

  private:
    ControlPointArray controlPoints_;
};

}  // namespace Norvale::Application
