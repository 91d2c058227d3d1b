#pragma once
// Building maps from groups, and walking a map's entries.
//
//   ToMultiMap(groupsByFirstLetter);        // 'a' -> [apple, avocado], 'b' -> [banana]
//   ForEach(*map, [](const auto& key, const auto& value) { ... });

#include "core/collections/Map.h"
#include "core/collections/OrderedDictionary.h"
#include "platform_if/runtime/Exceptions.h"

#include <functional>
#include <memory>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvale::Collections {

namespace Detail {

// A group is a pair of a key and the range of its elements, as grouping a sequence makes them
// (`std::map<K, std::vector<V>>`, a vector of such pairs).
template <class G>
using GroupKey = std::remove_cvref_t<std::tuple_element_t<0, std::remove_cvref_t<G>>>;
template <class G>
using GroupElement = std::ranges::range_value_t<std::tuple_element_t<1, std::remove_cvref_t<G>>>;

}  // namespace Detail

// Each group's key to the group's first element. A key met twice throws DuplicateKeyException,
// a group without elements InvalidOperationException.
template <std::ranges::input_range Groups, class G = std::ranges::range_reference_t<Groups>,
          class K = Detail::GroupKey<G>, class V = Detail::GroupElement<G>>
std::shared_ptr<Map<K, V>> ToMap(Groups&& groups) {
    auto dictionary = std::make_shared<OrderedDictionary<K, V>>();
    for (auto&& [key, elements] : groups) {
        auto first = std::ranges::begin(elements);
        if (first == std::ranges::end(elements)) {
            throw System::InvalidOperationException("Sequence contains no elements");
        }
        dictionary->Add(key, *first);
    }
    return Map<K, V>::ToMap(std::move(dictionary));
}

// Each group's key to a new list of all its elements, in group order. A key met twice throws
// DuplicateKeyException.
template <std::ranges::input_range Groups, class G = std::ranges::range_reference_t<Groups>,
          class K = Detail::GroupKey<G>, class V = Detail::GroupElement<G>>
std::shared_ptr<Map<K, std::vector<V>>> ToMultiMap(Groups&& groups) {
    auto dictionary = std::make_shared<OrderedDictionary<K, std::vector<V>>>();
    for (auto&& [key, elements] : groups) {
        dictionary->Add(key,
                        std::vector<V>(std::ranges::begin(elements), std::ranges::end(elements)));
    }
    return Map<K, std::vector<V>>::ToMap(std::move(dictionary));
}

// action(key, value) for every key of Keys(), in order, reading each value with the indexer. An
// action that changes the map makes the walk throw InvalidOperationException at its next step;
// the action gets copies, so a change it makes never leaves it holding a dangling key or value.
template <class K, class V, class F>
void ForEach(const Map<K, V>& map, F&& action) {
    for (const K& entryKey : map.Keys()) {
        const K key = entryKey;
        const V value = map[key];
        std::invoke(action, key, value);
    }
}

// A new list of the values, one per key of Keys(), in that order.
template <class K, class V>
std::vector<V> Values(const Map<K, V>& map) {
    std::vector<V> values;
    values.reserve(map.Size());
    for (const K& key : map.Keys()) values.push_back(map[key]);
    return values;
}

}  // namespace Norvale::Collections
