#pragma once
// The hash of a value over its fields: the first field's hash, then each further one folded in
// as h = h * 397 XOR next, wrapping in 32 bits. Texts hash by content; shared lists by identity,
// an absent list as 0.

#include "platform_if/runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Platform::Purchases::Domain::Hashing {

inline std::int32_t HashOf(const std::string& text) {
    return System::GetHashCode(text);
}

template <class T>
std::int32_t HashOf(const std::shared_ptr<T>& list) {
    return System::GetHashCode(reinterpret_cast<std::uintptr_t>(list.get()));
}

template <class First, class... Rest>
std::int32_t Fold(const First& first, const Rest&... rest) {
    auto hash = static_cast<std::uint32_t>(HashOf(first));
    ((hash = hash * 397u ^ static_cast<std::uint32_t>(HashOf(rest))), ...);
    return static_cast<std::int32_t>(hash);
}

}  // namespace Norvale::Platform::Purchases::Domain::Hashing
