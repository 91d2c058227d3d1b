/*
 * Reads a control object's current world position on each call and drops its depth.
 */
#include "app/shared/easings/BezierPath.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/Transform.h"

namespace Norvale::Application {

Scene::Vector2 BezierPath::Get(int index) const {
    // An unset control point is treated like an index out of range, so callers meet one kind of
    // error.
    if (index < 0 || index >= static_cast<int>(controlPoints_.size()) || !controlPoints_[index]) {
        throw System::IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    const auto position = controlPoints_[index]->Transform().Position();
    return Scene::Vector2(position.x, position.y);
}

}  // namespace Norvale::Application
