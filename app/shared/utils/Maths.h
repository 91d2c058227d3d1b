#pragma once
// Clamping helpers, named after the bound they take: `Max` caps a value at its maximum, `Min`
// raises it to its minimum. Together they clamp an index: Maths::Max(Maths::Min(i, 0), last).

#include "platform_if/scene/Vector3.h"

#include <algorithm>
#include <cstdint>

namespace Norvale::Maths {

inline Scene::Vector3 UniformScale(float scale) {
    return Scene::Vector3(scale, scale, scale);
}

// The smaller of the two: `value` capped at `maxValue`.
inline std::int32_t Max(std::int32_t value, std::int32_t maxValue) {
    return std::min(value, maxValue);
}

// The larger of the two: `value` raised to at least `minValue`.
inline std::int32_t Min(std::int32_t value, std::int32_t minValue) {
    return std::max(value, minValue);
}

}  // namespace Norvale::Maths
