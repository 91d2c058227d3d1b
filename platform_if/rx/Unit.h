#pragma once
// The value of a stream that signals that something happened and carries nothing else.

#include <cstddef>
#include <string>

namespace Reactive {

struct Unit {
    friend constexpr bool operator==(Unit, Unit) noexcept { return true; }
    std::string ToString() const { return "()"; }
    std::size_t GetHashCode() const noexcept { return 0; }
};

}  // namespace Reactive
