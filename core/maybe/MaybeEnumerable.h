#pragma once
// Maybe meets sequences: searching a sequence for one item as a Maybe, and working with sequences
// of Maybes.
//
//   FirstMaybe(cars, [](const Car& c) { return c.Equipped(); });   // Maybe<Car>
//   for (int id : WhereValueExist(maybeIds)) { ... }
//
// The searches are eager and read no further than they must (FirstMaybe stops at the first
// match, SingleMaybe at the second, AnyNothing at the first empty element, WhereAll at the first
// empty answer). The sequence results are lazy: they do their work each time they are enumerated
// and refer to an lvalue input rather than copy it, so that input must outlive them.

#include "core/maybe/LazyViews.h"
#include "core/maybe/Maybe.h"

#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Functional::Maybe {

namespace Detail {

template <class R>
concept RangeOfMaybes = std::ranges::input_range<R> && IsMaybeV<std::ranges::range_value_t<R>>;

template <class R>
using MaybeElement = typename std::ranges::range_value_t<R>::ValueType;

struct HasValueOf {
    template <class M>
    constexpr bool operator()(const M& maybe) const {
        return maybe.HasValue();
    }
};

struct ValueOf {
    template <class M>
    constexpr decltype(auto) operator()(M&& maybe) const {
        return std::forward<M>(maybe).Value();
    }
};

}  // namespace Detail

// ---- Searching a sequence of plain items ----

// ToMaybe of the first item for which predicate is true; a null item that matches first gives
// Nothing and no later item is looked at.
template <std::ranges::input_range R, class P>
Maybe<std::ranges::range_value_t<R>> FirstMaybe(R&& items, P&& predicate) {
    using V = std::ranges::range_value_t<R>;
    for (auto&& item : items) {
        if (std::invoke(predicate, std::as_const(item))) return ToMaybe(static_cast<V>(item));
    }
    return Nothing;
}

template <std::ranges::input_range R>
Maybe<std::ranges::range_value_t<R>> FirstMaybe(R&& items) {
    return FirstMaybe(std::forward<R>(items), Detail::AlwaysKeep{});
}

// ToMaybe of the only matching item; Nothing when none matches, and Nothing at once at a second
// match.
template <std::ranges::input_range R, class P>
Maybe<std::ranges::range_value_t<R>> SingleMaybe(R&& items, P&& predicate) {
    using V = std::ranges::range_value_t<R>;
    std::optional<V> match;
    for (auto&& item : items) {
        if (!std::invoke(predicate, std::as_const(item))) continue;
        if (match) return Nothing;
        match.emplace(item);
    }
    return match ? ToMaybe(std::move(*match)) : Nothing;
}

template <std::ranges::input_range R>
Maybe<std::ranges::range_value_t<R>> SingleMaybe(R&& items) {
    return SingleMaybe(std::forward<R>(items), Detail::AlwaysKeep{});
}

// ToMaybe of the last matching item; reads the whole sequence, calling predicate on every item.
template <std::ranges::input_range R, class P>
Maybe<std::ranges::range_value_t<R>> LastMaybe(R&& items, P&& predicate) {
    using V = std::ranges::range_value_t<R>;
    std::optional<V> match;
    for (auto&& item : items) {
        if (std::invoke(predicate, std::as_const(item))) match.emplace(item);
    }
    return match ? ToMaybe(std::move(*match)) : Nothing;
}

template <std::ranges::input_range R>
Maybe<std::ranges::range_value_t<R>> LastMaybe(R&& items) {
    return LastMaybe(std::forward<R>(items), Detail::AlwaysKeep{});
}

// ---- Sequences of Maybes ----

// The values of the present elements, in order.
template <Detail::RangeOfMaybes R>
auto WhereValueExist(R&& maybes) {
    return Detail::MakeFilterMap(std::forward<R>(maybes), Detail::HasValueOf{}, Detail::ValueOf{});
}

// fn(value) for each present element, in order; fn is not called for empty ones, and its results
// are not filtered (a null handle stays in the sequence).
template <Detail::RangeOfMaybes R, class F>
auto SelectWhereValueExist(R&& maybes, F fn) {
    return Detail::MakeFilterMap(
        std::forward<R>(maybes), Detail::HasValueOf{},
        [fn = std::move(fn)](const auto& maybe) { return std::invoke(fn, maybe.Value()); });
}

// Each element mapped by Maybe::Select: empty stays empty, a null handle result becomes Nothing.
template <Detail::RangeOfMaybes R, class F>
auto Select(R&& maybes, F selector) {
    return Detail::MakeFilterMap(
        std::forward<R>(maybes), Detail::AlwaysKeep{},
        [selector = std::move(selector)](const auto& maybe) { return maybe.Select(selector); });
}

// True when some element is empty; stops at the first empty one.
template <Detail::RangeOfMaybes R>
bool AnyNothing(R&& maybes) {
    for (const auto& maybe : maybes) {
        if (!maybe.HasValue()) return true;
    }
    return false;
}

// The values of all elements when every one is present (an empty input gives a present empty
// list), otherwise Nothing. The input is read once.
template <Detail::RangeOfMaybes R>
Maybe<std::vector<Detail::MaybeElement<R>>> WholeSequenceOfValues(R&& maybes) {
    std::vector<Detail::MaybeElement<R>> values;
    for (auto&& maybe : maybes) {
        if (!maybe.HasValue()) return Nothing;
        values.push_back(maybe.Value());
    }
    return ToMaybe(std::move(values));
}

// The held sequence itself (not a copy) when present, an empty sequence when empty.
template <std::ranges::forward_range S>
std::ranges::subrange<std::ranges::iterator_t<const S>> FromMaybe(const Maybe<S>& maybeSequence) {
    if (!maybeSequence.HasValue()) return {};
    return {std::ranges::begin(maybeSequence.Value()), std::ranges::end(maybeSequence.Value())};
}
template <std::ranges::forward_range S>
void FromMaybe(const Maybe<S>&&) = delete;  // the result would refer to a destroyed sequence

// ---- Items with a Maybe-valued predicate ----

// Eager: the items whose predicate answers a present true, or Nothing at once at the first empty
// answer.
template <std::ranges::input_range R, class P>
Maybe<std::vector<std::ranges::range_value_t<R>>> WhereAll(R&& items, P&& predicate) {
    std::vector<std::ranges::range_value_t<R>> kept;
    for (auto&& item : items) {
        const Maybe<bool> answer = std::invoke(predicate, std::as_const(item));
        if (!answer.HasValue()) return Nothing;
        if (answer.Value()) kept.push_back(item);
    }
    return ToMaybe(std::move(kept));
}

// Lazy: the items whose predicate answers a present true; empty and false answers drop the item.
template <std::ranges::input_range R, class P>
auto Where(R&& items, P predicate) {
    return Detail::MakeFilterMap(
        std::forward<R>(items),
        [predicate = std::move(predicate)](const auto& item) {
            const Maybe<bool> answer = std::invoke(predicate, item);
            return answer.HasValue() && answer.Value();
        },
        std::identity{});
}

// ---- Unions: lazy, each item yielded once ----

// The value of `first` when present, then the values of the present `others`.
template <class T, Detail::RangeOfMaybes R>
requires std::is_same_v<Detail::MaybeElement<R>, T>
auto Union(const Maybe<T>& first, R&& others) {
    return Detail::MakeUnion(first.ToEnumerable(), WhereValueExist(std::forward<R>(others)));
}

// The value of `first` when present, then `others`.
template <class T, std::ranges::input_range R>
requires std::is_same_v<std::ranges::range_value_t<R>, T>
auto Union(const Maybe<T>& first, R&& others) {
    return Detail::MakeUnion(first.ToEnumerable(), std::forward<R>(others));
}

// `these`, then the value of `other` when present.
template <std::ranges::input_range R, class T>
requires std::is_same_v<std::ranges::range_value_t<R>, T>
auto Union(R&& these, const Maybe<T>& other) {
    return Detail::MakeUnion(std::forward<R>(these), other.ToEnumerable());
}

}  // namespace Functional::Maybe
