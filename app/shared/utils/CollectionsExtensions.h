#pragma once
// Small operations over the game's collections.
//
//   CollectionsExtensions::IfValue(cars, carId, [](const Car& car) { ... });
//   auto index = CollectionsExtensions::GetIndexMaybe(players, [&](const Player& p) { ... });
//   auto car = CollectionsExtensions::Random(cars, &Car::Weight, [&](int n) { return rng(n); });

#include "core/maybe/Maybe.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>

namespace Norvale::CollectionsExtensions {

// Calls `action` with the value when `map` has `key`; otherwise does nothing.
template <class Map, class Key, class Action>
void IfValue(const Map& map, const Key& key, Action&& action) {
    const auto found = map.find(key);
    if (found != map.end()) std::invoke(action, found->second);
}

// The index of the first element for which `predicate` holds; Nothing when none.
template <class List, class Predicate>
Functional::Maybe::Maybe<std::int32_t> GetIndexMaybe(const List& list, Predicate&& predicate) {
    std::int32_t index = 0;
    for (const auto& element : list) {
        if (std::invoke(predicate, element)) return Functional::Maybe::ToMaybe(index);
        ++index;
    }
    return Functional::Maybe::Nothing;
}

// Weighted choice in one pass: with `nextRandomForMaximumValue(n)` uniform in [0, n), each item
// wins with probability weight / total weight, and an item of weight 0 never wins once an earlier
// one has a positive weight. An empty sequence gives the element type's default.
template <class Items, class Weight, class NextRandom>
auto Random(const Items& items, Weight&& weight, NextRandom&& nextRandomForMaximumValue) {
    using Element = std::remove_cvref_t<decltype(*std::begin(items))>;
    std::int32_t total = 0;
    Element result{};
    for (const auto& item : items) {
        // 32-bit running totals as the rule states them; wrapping instead of overflowing.
        const auto next =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(total) +
                                      static_cast<std::uint32_t>(std::invoke(weight, item)));
        if (std::invoke(nextRandomForMaximumValue, next) >= total) result = item;
        total = next;
    }
    return result;
}

}  // namespace Norvale::CollectionsExtensions
