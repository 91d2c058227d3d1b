#pragma once
// Whether the player owns a car and whether it is the one that races.

#include "core/maybe/Maybe.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Norvale::Features::Customization::Core::Domain {

enum class CarPurchaseState : std::int32_t {
    LockedPurchasable = 0,
    PurchasedNotEquipped = 1,
    InUse = 2,
};

inline constexpr std::array<std::string_view, 3> CarPurchaseStateNames{
    "LockedPurchasable", "PurchasedNotEquipped", "InUse"};

std::string ToString(CarPurchaseState state);
// The state of exactly that name (case-sensitive); Nothing otherwise.
Functional::Maybe::Maybe<CarPurchaseState> ParseCarPurchaseState(std::string_view name);

}  // namespace Norvale::Features::Customization::Core::Domain
