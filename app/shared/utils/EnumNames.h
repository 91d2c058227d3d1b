#pragma once
// The names of an enumeration whose values run from 0 without gaps, as stored and logged.
//
//   constexpr std::array<std::string_view, 3> Names{"LockedPurchasable", "PurchasedNotEquipped",
//   "InUse"}; EnumNames::NameOf(CarPurchaseState::InUse, Names);        // "InUse"
//   EnumNames::Parse<CarPurchaseState>("InUse", Names);       // Just(InUse); "inuse" gives Nothing

#include "core/maybe/Maybe.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Norvale::Utils::EnumNames {

// The value's name; "" for a value outside the table.
template <class E, std::size_t N>
constexpr std::string_view NameOf(E value, const std::array<std::string_view, N>& names) {
    const auto index = static_cast<std::underlying_type_t<E>>(value);
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return names[static_cast<std::size_t>(index)];
}

// The value with exactly that name (case-sensitive); digits are not names.
template <class E, std::size_t N>
Functional::Maybe::Maybe<E> Parse(std::string_view text,
                                  const std::array<std::string_view, N>& names) {
    for (std::size_t index = 0; index < N; ++index) {
        if (names[index] == text) return Functional::Maybe::ToMaybe(static_cast<E>(index));
    }
    return Functional::Maybe::Nothing;
}

}  // namespace Norvale::Utils::EnumNames
