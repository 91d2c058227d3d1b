#pragma once
// The comparers a NorvTuple uses for its items: equality and hash as each element defines them
// (System::Equals, System::GetHashCode), and the element's own ordering. A custom comparer is any
// object with the same members.

#include "platform_if/runtime/Object.h"

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Norvale::Utilities::Rx {

struct DefaultEqualityComparer {
    template <class T>
    bool Equals(const T& left, const T& right) const {
        return System::Equals(left, right);
    }
    template <class T>
    std::int32_t GetHashCode(const T& value) const {
        return System::GetHashCode(value);
    }
};

// Orders two items: a null handle before any other, else the pointees; a type's own CompareTo
// when it has one; otherwise its operators. Text orders by bytes. NaN orders before every other
// float and equal to itself, so the order stays total.
struct DefaultComparer {
    template <class T>
    int Compare(const T& left, const T& right) const {
        if constexpr (System::IsReferenceKindV<T> && requires { *left; }) {
            const bool leftNull = System::IsNull(left);
            const bool rightNull = System::IsNull(right);
            if (leftNull || rightNull) return leftNull == rightNull ? 0 : (leftNull ? -1 : 1);
            return Compare(*left, *right);
        } else if constexpr (requires {
                                 { left.CompareTo(right) } -> std::convertible_to<int>;
                             }) {
            const int order = left.CompareTo(right);
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        } else if constexpr (std::is_floating_point_v<T>) {
            const bool leftNan = std::isnan(left);
            const bool rightNan = std::isnan(right);
            if (leftNan || rightNan) return leftNan == rightNan ? 0 : (leftNan ? -1 : 1);
            return left < right ? -1 : (right < left ? 1 : 0);
        } else if constexpr (std::three_way_comparable<T>) {
            const auto order = left <=> right;
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        } else {
            static_assert(sizeof(T) == 0, "no ordering for this item type: give it a CompareTo");
        }
    }
};

}  // namespace Norvale::Utilities::Rx
