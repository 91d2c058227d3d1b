#pragma once
// A three-component float vector: positions, scales and Euler angles of scene objects.

#include <cmath>

namespace Norvale::Scene {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Component-wise division where a zero divisor gives zero, so a collapsed parent never yields
    // infinities in a child's local placement.
    static Vector3 SafeDivide(Vector3 a, Vector3 b) {
        const auto divide = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
        return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
    }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }

    // Exact equality; use Approximately where values come out of computation.
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    static bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
        return (a - b).Magnitude() <= tolerance;
    }
};

}  // namespace Norvale::Scene
