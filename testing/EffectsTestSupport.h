/*
 * Supplies widget-effect tests with UI objects of a chosen size and pivot, created in a world that
 * belongs to the test and is the current one while it runs. Near then compares the positions an
 * effect produces and reports both points when they differ.
 */
#pragma once
// A world of its own for widget-effect tests, and position checks with a tolerance.

#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/VertexHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Effects::Testing {

class WidgetWorld : public ::testing::Test {
  protected:
    std::shared_ptr<Norvale::Scene::GameObject> Widget(Norvale::Scene::Vector2 size,
                                                       Norvale::Scene::Vector2 pivot = {0.5f,
                                                                                        0.5f}) {
        auto object = world.CreateUIObject("Widget");
        object->GetRectTransform()->SetSizeDelta(size);
        object->GetRectTransform()->SetPivot(pivot);
        return object;
    }

    Norvale::Scene::World world;
    // Declared after world so that it is destroyed first and never refers to a dead world.
    Norvale::Scene::ScopedCurrentWorld current{world};
};

// The tolerance covers x and y only, while z must be exactly 0. With the default, (1.0005, 2, 0)
// is near (1, 2), but (1, 2, 0.0001) is not.
inline ::testing::AssertionResult Near(Norvale::Scene::Vector3 actual, float x, float y,
                                       float tolerance = 1e-3f) {
    if (std::abs(actual.x - x) <= tolerance && std::abs(actual.y - y) <= tolerance && actual.z == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not (" << x << ", " << y << ", 0)";
}

}  // namespace Effects::Testing
