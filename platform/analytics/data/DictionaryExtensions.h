#pragma once
// The merge the analytics properties are built on.
//
//   auto merged = Helper::DictionaryExtensions::Merge(current, update);

#include "core/collections/OrderedDictionary.h"

namespace Norvale::Analytics::Helper::DictionaryExtensions {

// A new dictionary with every key of either input, in first-seen order (the source's keys, then
// the other's new ones); a key in both takes the other's value. Neither input changes.
template <class K, class V>
Collections::OrderedDictionary<K, V> Merge(const Collections::OrderedDictionary<K, V>& source,
                                           const Collections::OrderedDictionary<K, V>& other) {
    auto merged = source;
    for (const auto& [key, value] : other) merged.Set(key, value);
    return merged;
}

}  // namespace Norvale::Analytics::Helper::DictionaryExtensions
