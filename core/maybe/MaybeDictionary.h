#pragma once
// A dictionary lookup as a Maybe: `Lookup(prices, "coins").OrElse(0)`.

#include "core/maybe/Maybe.h"

#include <concepts>
#include <iterator>

namespace Functional::Maybe {

template <class D>
concept Dictionary = requires(const D& d, const typename D::key_type& key) {
    typename D::mapped_type;
    { d.find(key) } -> std::equality_comparable_with<decltype(d.end())>;
};

// ToMaybe of the value stored under `key`, so a key stored with a null handle gives Nothing;
// Nothing when the key is absent. One lookup; the dictionary is not changed.
template <Dictionary D>
Maybe<typename D::mapped_type> Lookup(const D& dictionary, const typename D::key_type& key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return Nothing;
    return ToMaybe(found->second);
}

}  // namespace Functional::Maybe
