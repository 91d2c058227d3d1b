#pragma once
// Merging two item-to-amount maps (the inventory's server and local items).

#include "core/collections/OrderedDictionary.h"

#include <cstdint>
#include <string>

namespace Norvale::Utils::DictionaryExtensions {

using ItemAmounts = Collections::OrderedDictionary<std::string, std::int64_t>;

// A new map of the entries of `a`, then those of `b`. A key in both throws the dictionary's
// duplicate-key failure: callers pass maps with distinct keys.
inline ItemAmounts AppendToNewDictionary(const ItemAmounts& a, const ItemAmounts& b) {
    ItemAmounts merged;
    for (const auto& [item, amount] : a) merged.Add(item, amount);
    for (const auto& [item, amount] : b) merged.Add(item, amount);
    return merged;
}

}  // namespace Norvale::Utils::DictionaryExtensions
