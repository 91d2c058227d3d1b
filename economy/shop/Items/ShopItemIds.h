#pragma once
// Catalogue item ids become template names and picture names, so only plain ones are used:
// 1 to 64 ASCII letters, digits and "_". Anything else (a "/", "..", a space, non-ASCII) is
// refused before it names anything.

#include <cstddef>
#include <string_view>

namespace Norvale::Features::Shop::Items {

inline constexpr std::size_t MaxItemIdLength = 64;

constexpr bool IsUsableItemId(std::string_view id) {
    if (id.empty() || id.size() > MaxItemIdLength) return false;
    for (const char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') return false;
    }
    return true;
}

}  // namespace Norvale::Features::Shop::Items
