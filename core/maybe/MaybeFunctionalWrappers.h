#pragma once
// Adapters that turn ordinary functions into Maybe-valued ones.
//
//   auto find = Wrap<std::string, int>([&](const std::string& k, int& v) { ... return found; });
//   find("coins");                                            // Maybe<int>
//   auto parse = Catcher<std::invalid_argument>([](const std::string& s) { return std::stoi(s); });
//   parse("x");                                               // Nothing

#include "core/maybe/Maybe.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Functional::Maybe {

// The shape of a try-get: answers whether the key was found and, when it was, hands the value out
// through its second argument. Dictionary lookups have this shape.
template <class T, class TR>
using TryGet = std::function<bool(const T&, TR&)>;

// A function from T to Maybe<TR> that calls `tryer` once per call: found gives ToMaybe(value), so a
// null handle gives Nothing; not found gives Nothing.
template <class T, class TR, class F>
requires std::is_invocable_r_v<bool, F&, const T&, TR&>
auto Wrap(F tryer) {
    return [tryer = std::move(tryer)](const T& key) mutable -> Maybe<TR> {
        TR value{};
        if (!std::invoke(tryer, key, value)) return Nothing;
        return ToMaybe(std::move(value));
    };
}

// A function that calls `fn` once per call and answers ToMaybe of its result; a failure of type
// TEx, or derived from it, raised inside `fn` gives Nothing, any other failure passes through.
template <class TEx, class F>
auto Catcher(F fn) {
    return [fn = std::move(fn)](
               auto&&... args) mutable -> Detail::MaybeOfResult<F&, decltype(args)...> {
        try {
            return ToMaybe(std::invoke(fn, std::forward<decltype(args)>(args)...));
        } catch (const TEx&) {
            return Nothing;
        }
    };
}

}  // namespace Functional::Maybe
