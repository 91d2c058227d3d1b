#pragma once
// Conversions into the optional form whose first argument is not a Maybe: the first item of a
// sequence, and a handle seen as one of its subtypes. The Maybe-side conversions (ToEnumerable,
// Cast, the flattening conversion) are members of Maybe.

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/Object.h"

#include <iterator>
#include <ranges>
#include <type_traits>

namespace Functional::Maybe {

// ToMaybe of the first item; Nothing for an empty sequence. Reads at most one item, so a null
// first item gives Nothing whatever follows.
template <std::ranges::input_range R>
Maybe<std::ranges::range_value_t<R>> ToMaybeFromList(R&& items) {
    auto it = std::ranges::begin(items);
    if (it == std::ranges::end(items)) return Nothing;
    return ToMaybe(static_cast<std::ranges::range_value_t<R>>(*it));
}

// `handle` seen as the handle type TR of a subtype (`std::shared_ptr<Derived>` or `Derived*`);
// Nothing when it is null or not an instance of that subtype.
template <class TR, class T>
requires System::IsReferenceKindV<TR> && System::IsReferenceKindV<T> Maybe<TR> MaybeCast(
    const T& handle) {
    return ToMaybe(handle).template Cast<TR>();
}

}  // namespace Functional::Maybe
