#include "platform_if/scene/Quaternion.h"

#include <cmath>
#include <numbers>

namespace Norvale::Scene {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Quaternion AxisAngle(Vector3 axis, float radians) {
    const float s = std::sin(radians / 2);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(radians / 2)};
}

float Normalized360(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0) result += 360.0f;
    // fmod of a value just below zero can round up to exactly 360.
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Quaternion qx = AxisAngle({1, 0, 0}, degrees.x * kDegToRad);
    const Quaternion qy = AxisAngle({0, 1, 0}, degrees.y * kDegToRad);
    const Quaternion qz = AxisAngle({0, 0, 1}, degrees.z * kDegToRad);
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Rows and columns of the rotation matrix R = Ry * Rx * Rz that the decomposition needs.
    const float m12 = 2 * (y * z - w * x);
    const float m02 = 2 * (x * z + w * y);
    const float m22 = 1 - 2 * (x * x + y * y);
    const float m10 = 2 * (x * y + w * z);
    const float m11 = 1 - 2 * (x * x + z * z);
    const float sinX = std::fmax(-1.0f, std::fmin(1.0f, -m12));
    // atan2 rather than asin: asin loses most of its precision near a quarter turn.
    const float ax = std::atan2(-m12, std::hypot(m02, m22));
    float ay = 0;
    float az = 0;
    if (std::fabs(sinX) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        const float m20 = 2 * (x * z - w * y);
        const float m00 = 1 - 2 * (y * y + z * z);
        ay = std::atan2(-m20, m00);
    }
    return {Normalized360(ax * kRadToDeg), Normalized360(ay * kRadToDeg),
            Normalized360(az * kRadToDeg)};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
    // v' = v + 2 * u x (u x v + w v), with u the vector part.
    const Vector3 u{x, y, z};
    const auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Vector3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

}  // namespace Norvale::Scene
