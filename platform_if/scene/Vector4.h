#pragma once
// A four-component float vector (a mesh vertex's tangent).

namespace Norvale::Scene {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

}  // namespace Norvale::Scene
