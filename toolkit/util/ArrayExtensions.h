#pragma once
// Generic helpers over any sequence: run an action on every element, sort into a new list, and
// write the elements as "[a],[b],[c]".
//
//   ForEach(cars, [](const auto& car) { car->Hide(); });
//   auto byPrice = Sort(items, [](const Item& a, const Item& b) { return a.price - b.price; });

#include "platform_if/runtime/Object.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Extensions::Collections {

namespace Detail {

template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> ToList(R&& items) {
    std::vector<std::ranges::range_value_t<R>> list;
    if constexpr (std::ranges::sized_range<R>) list.reserve(std::ranges::size(items));
    for (auto&& item : items) list.emplace_back(std::forward<decltype(item)>(item));
    return list;
}

}  // namespace Detail

// Runs action once on every element, in the sequence's order. A failing action ends the walk:
// later elements are not visited, and the failure reaches the caller once the enumeration is
// released.
template <std::ranges::input_range R, class F>
void ForEach(R&& list, F&& action) {
    for (auto&& element : list) std::invoke(action, std::forward<decltype(element)>(element));
}

// A new list of the elements sorted by `comparer.Compare(a, b)` (negative: a first); the source is
// not changed. Equal elements may change their order.
template <std::ranges::input_range R, class Comparer>
requires requires(const Comparer& c, const std::ranges::range_value_t<R>& v) {
    { c.Compare(v, v) } -> std::convertible_to<int>;
}
std::vector<std::ranges::range_value_t<R>> Sort(R&& enumerable, const Comparer& comparer) {
    auto list = Detail::ToList(std::forward<R>(enumerable));
    std::sort(list.begin(), list.end(),
              [&](const auto& a, const auto& b) { return comparer.Compare(a, b) < 0; });
    return list;
}

// A new list of the elements sorted by `comparison(a, b)` (negative: a first); the source is not
// changed. Equal elements may change their order.
template <std::ranges::input_range R, class Comparison>
requires std::is_invocable_r_v < int, const Comparison&, const std::ranges::range_value_t<R>
&, const std::ranges::range_value_t<R>& >
       std::vector<std::ranges::range_value_t<R>> Sort(R&& enumerable,
                                                       const Comparison& comparison) {
    auto list = Detail::ToList(std::forward<R>(enumerable));
    std::sort(list.begin(), list.end(),
              [&](const auto& a, const auto& b) { return std::invoke(comparison, a, b) < 0; });
    return list;
}

// "[" then each element's text separated by "],[" then "]"; "[]" for no element. A null handle
// writes as an empty text.
template <std::ranges::input_range R>
std::string ToListString(R&& list) {
    std::string text = "[";
    bool first = true;
    for (const auto& element : list) {
        if (!first) text += "],[";
        text += System::ToString(element);
        first = false;
    }
    return text + "]";
}

}  // namespace Norvale::Extensions::Collections
