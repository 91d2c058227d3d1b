#pragma once
// Flags and Maybes: a condition that makes a Maybe, and a Maybe-valued flag that runs an action.
//
//   Then(featureOn, [&] { return LoadMissions(); });      // Maybe of the missions, or Nothing
//   DoWhenTrue(IsLeagueShown(), [&] { ShowLeague(); }, [&] { HideLeague(); });

#include "core/maybe/Maybe.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Functional::Maybe {

// True: ToMaybe(factory()); false: Nothing and the factory is not called.
template <class F>
requires std::is_invocable_v<F>
auto Then(bool condition, F&& factory) -> Detail::MaybeOfResult<F> {
    if (!condition) return Nothing;
    return ToMaybe(std::invoke(std::forward<F>(factory)));
}

// True: ToMaybe(value); false: Nothing. The caller works `value` out in both cases. Named apart
// from Then so that a callable value is never mistaken for a factory.
template <class T>
Maybe<std::remove_cvref_t<T>> ThenValue(bool condition, T&& value) {
    if (!condition) return Nothing;
    return ToMaybe(std::forward<T>(value));
}

// action() when the flag is present and true.
template <class F>
void DoWhenTrue(const Maybe<bool>& flag, F&& action) {
    if (flag.HasValue() && flag.Value()) std::invoke(std::forward<F>(action));
}

// action() when the flag is present and true, otherwise orElse(): exactly one runs.
template <class F, class E>
void DoWhenTrue(const Maybe<bool>& flag, F&& action, E&& orElse) {
    if (flag.HasValue() && flag.Value()) {
        std::invoke(std::forward<F>(action));
    } else {
        std::invoke(std::forward<E>(orElse));
    }
}

}  // namespace Functional::Maybe
