#pragma once
// A rotation as a unit quaternion, with Euler angles in degrees applied z first, then x, then y
// (the widget layer's convention, so a rotation about z alone is a turn in the screen's plane).

#include "platform_if/scene/Vector3.h"

namespace Norvale::Scene {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        return Euler(Vector3{xDegrees, yDegrees, zDegrees});
    }

    // Angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vector3 Rotate(Vector3 v) const;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(const Quaternion& q, Vector3 v) { return q.Rotate(v); }
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace Norvale::Scene
