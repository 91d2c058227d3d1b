#pragma once
// OrderedDictionary<K, V>: a hash dictionary that enumerates its entries in insertion order.
// Replacing a value keeps the key's place; a removed key leaves the order of the others as it
// was. Keys hash and compare as the key type defines them (System::GetHashCode, System::Equals),
// so text keys are ordinal and case-sensitive. Values may be null handles; keys may not.
//
// Enumerating it (entries or Keys()) while it changes is a fault the dictionary catches: the
// next step of the enumeration throws InvalidOperationException instead of reading stale data.

#include "core/maybe/LazyViews.h"
#include "platform_if/runtime/Object.h"
#include "platform_if/runtime/Throw.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvale::Collections {

namespace Detail {

[[noreturn]] inline void ThrowCollectionChanged() {
    System::ThrowInvalidOperation(
        "Collection was modified; enumeration operation may not execute.");
}

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view> || std::is_arithmetic_v<K>) {
        return " '" + System::ToString(key) + "'";
    } else {
        return {};
    }
}

}  // namespace Detail

template <class K, class V>
class OrderedDictionary {
    struct Slot {
        std::pair<K, V> entry;
        bool live = true;
    };

  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    // Walks the live entries in order; a change to the dictionary since the walk began makes the
    // next step throw.
    class Iterator {
      public:
        using value_type = std::pair<K, V>;
        using reference = const std::pair<K, V>&;
        using pointer = const std::pair<K, V>*;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;

        reference operator*() const {
            Check();
            return owner_->slots_[index_].entry;
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++index_;
            SkipDead();
            return *this;
        }
        Iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        friend bool operator==(const Iterator& left, const Iterator& right) {
            return left.index_ == right.index_;
        }

      private:
        friend class OrderedDictionary;
        Iterator(const OrderedDictionary* owner, std::size_t index)
            : owner_(owner), index_(index), version_(owner->version_) {
            SkipDead();
        }
        void Check() const {
            if (owner_->version_ != version_) Detail::ThrowCollectionChanged();
        }
        void SkipDead() {
            while (index_ < owner_->slots_.size() && !owner_->slots_[index_].live) ++index_;
        }

        const OrderedDictionary* owner_ = nullptr;
        std::size_t index_ = 0;
        std::uint64_t version_ = 0;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;

    OrderedDictionary() = default;

    std::size_t Count() const { return index_.size(); }
    bool IsEmpty() const { return index_.empty(); }

    bool ContainsKey(const K& key) const { return index_.contains(CheckedKey(key)); }

    // The value under `key`; throws KeyNotFoundException when it is absent.
    const V& At(const K& key) const {
        const auto found = index_.find(CheckedKey(key));
        if (found == index_.end()) {
            System::ThrowKeyNotFound("The given key" + Detail::KeyText(key) +
                                     " was not present in the dictionary.");
        }
        return slots_[found->second].entry.second;
    }

    bool TryGetValue(const K& key, V& value) const {
        const auto found = index_.find(CheckedKey(key));
        if (found == index_.end()) return false;
        value = slots_[found->second].entry.second;
        return true;
    }

    // Adds the key at the end, or gives an existing key its new value in its place.
    void Set(const K& key, V value) {
        const auto found = index_.find(CheckedKey(key));
        if (found != index_.end()) {
            slots_[found->second].entry.second = std::move(value);
        } else {
            Append(key, std::move(value));
        }
        ++version_;
    }

    // Adds a new key; a key already present throws DuplicateKeyException.
    void Add(const K& key, V value) {
        if (index_.contains(CheckedKey(key))) {
            System::ThrowDuplicateKey(
                "An item with the same key has already been added." +
                (Detail::KeyText(key).empty() ? std::string() : " Key:" + Detail::KeyText(key)));
        }
        Append(key, std::move(value));
        ++version_;
    }

    // Removes the key and hands its value out; false when it was absent (nothing changes).
    bool Remove(const K& key, std::optional<V>& removed) {
        const auto found = index_.find(CheckedKey(key));
        if (found == index_.end()) return false;
        Slot& slot = slots_[found->second];
        removed.emplace(std::move(slot.entry.second));
        slot.live = false;
        index_.erase(found);
        ++dead_;
        ++version_;
        CompactIfSparse();
        return true;
    }

    void Clear() {
        slots_.clear();
        index_.clear();
        dead_ = 0;
        ++version_;
    }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, slots_.size()); }
    Iterator find(const K& key) const {
        const auto found = index_.find(CheckedKey(key));
        return found == index_.end() ? end() : Iterator(this, found->second);
    }

  private:
    using Index = std::unordered_map<K, std::size_t, Functional::Maybe::Detail::ElementHash,
                                     Functional::Maybe::Detail::ElementEquals>;

    static const K& CheckedKey(const K& key) {
        if (System::IsNull(key)) System::ThrowArgumentNull("key");
        return key;
    }

    void Append(const K& key, V value) {
        index_.emplace(key, slots_.size());
        slots_.push_back(Slot{{key, std::move(value)}, true});
    }

    // Removed entries leave holes; once holes outnumber entries the slots are packed again, so
    // a dictionary that churns keys stays proportional to its size.
    void CompactIfSparse() {
        if (dead_ <= 8 || dead_ <= index_.size()) return;
        std::vector<Slot> packed;
        packed.reserve(index_.size());
        for (auto& slot : slots_) {
            if (!slot.live) continue;
            index_[slot.entry.first] = packed.size();
            packed.push_back(std::move(slot));
        }
        slots_ = std::move(packed);
        dead_ = 0;
    }

    std::vector<Slot> slots_;
    Index index_;
    std::size_t dead_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace Norvale::Collections
