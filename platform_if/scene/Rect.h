#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.

#include "platform_if/scene/Vector2.h"

namespace Norvale::Scene {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Norvale::Scene
