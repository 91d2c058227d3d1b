#pragma once
// An insertion-ordered hash map with the operations of the collections library's Map that the
// translator uses (Get answering with a Maybe, Put, Keys in insertion order), until that library
// offers one.

#include "core/maybe/Maybe.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvale::Translation::Detail {

template <class K, class V>
class OrderedMap {
  public:
    bool IsEmpty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    bool ContainsKey(const K& key) const { return index_.contains(key); }

    Functional::Maybe::Maybe<V> Get(const K& key) const {
        const auto found = index_.find(key);
        if (found == index_.end()) return Functional::Maybe::Nothing;
        return Functional::Maybe::ToMaybe(entries_[found->second].second);
    }

    // A present key keeps its place and gets the new value; a new key goes last.
    void Put(K key, V value) {
        const auto [found, added] = index_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(std::move(key), std::move(value));
        } else {
            entries_[found->second].second = std::move(value);
        }
    }

    // The keys in insertion order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    template <class F>
    void ForEach(F&& action) const {
        for (const auto& [key, value] : entries_) action(key, value);
    }

  private:
    std::unordered_map<K, std::size_t> index_;
    std::vector<std::pair<K, V>> entries_;
};

}  // namespace Norvale::Translation::Detail
