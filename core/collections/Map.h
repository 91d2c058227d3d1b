#pragma once
// Map<K, V>: a key-value map whose lookups and removals answer with a Maybe instead of failing or
// handing out a null, and DictionaryMap<K, V>, its implementation over an insertion-ordered hash
// dictionary. Maps are objects with identity, held by std::shared_ptr and made through the
// factories of Map:
//
//   auto texts = Map<std::string, std::string>::Empty();
//   texts->Put("PLAY", "Play");
//   texts->Get("PLAY").OrElse("PLAY");
//   auto sent = Map<std::string, std::string>::Of({{"country", "ES"}});
//
// The indexer read is `map[key]` (absent keys throw KeyNotFoundException); the indexer write is
// `Put`. Keys are enumerated in insertion order; replacing a value keeps its key's place.

#include "core/collections/OrderedDictionary.h"
#include "core/maybe/Maybe.h"
#include "core/maybe/MaybeDictionary.h"
#include "platform_if/runtime/Throw.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>

namespace Norvale::Collections {

// A live view of a map's keys: it shows later changes, and enumerating it while the map changes
// throws InvalidOperationException at the next step.
template <class K, class V>
class KeyView : public std::ranges::view_interface<KeyView<K, V>> {
    using Entries = typename OrderedDictionary<K, V>::Iterator;

  public:
    class Iterator {
      public:
        using value_type = K;
        using reference = const K&;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        explicit Iterator(Entries entries) : entries_(std::move(entries)) {}

        reference operator*() const { return entries_->first; }
        Iterator& operator++() {
            ++entries_;
            return *this;
        }
        Iterator operator++(int) {
            auto copy = *this;
            ++entries_;
            return copy;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

      private:
        Entries entries_;
    };

    explicit KeyView(std::shared_ptr<const OrderedDictionary<K, V>> dictionary)
        : dictionary_(std::move(dictionary)) {}

    Iterator begin() const { return Iterator(dictionary_->begin()); }
    Iterator end() const { return Iterator(dictionary_->end()); }
    std::size_t size() const { return dictionary_->Count(); }

  private:
    std::shared_ptr<const OrderedDictionary<K, V>> dictionary_;
};

template <class K, class V>
class Map {
  public:
    // A key and its value for building a map; it does not change once made.
    class Entry {
      public:
        Entry(K key, V value) : key_(std::move(key)), value_(std::move(value)) {}
        const K& Key() const { return key_; }
        const V& Value() const { return value_; }

      private:
        K key_;
        V value_;
    };

    virtual ~Map() = default;

    virtual bool IsEmpty() const = 0;
    // True when the key is present, also when its value is a null handle.
    virtual bool ContainsKey(const K& key) const = 0;
    // The value when the key is present and its value is not a null handle; otherwise Nothing.
    virtual Functional::Maybe::Maybe<V> Get(const K& key) const = 0;
    // Sets the value: an existing key keeps its place, a new key goes last.
    virtual void Put(const K& key, V value) = 0;
    // The value; an absent key throws KeyNotFoundException.
    virtual const V& operator[](const K& key) const = 0;
    // Takes the key's value out (Nothing when that value was a null handle) and removes the
    // entry; an absent key gives Nothing and changes nothing.
    virtual Functional::Maybe::Maybe<V> Remove(const K& key) = 0;
    virtual std::size_t Size() const = 0;
    virtual KeyView<K, V> Keys() const = 0;

    // A new map filled by Put of each entry in order, so of two entries with one key the later
    // wins.
    static std::shared_ptr<Map> Of(std::initializer_list<Entry> entries);
    // Defined here: clang does not match an out-of-line definition of a constrained member.
    template <std::ranges::input_range R>
    requires std::is_convertible_v < std::ranges::range_reference_t<R>,
    const Entry& > static std::shared_ptr<Map> Of(R&& entries) {
        auto map = Empty();
        for (const Entry& entry : entries) map->Put(entry.Key(), entry.Value());
        return map;
    }
    static std::shared_ptr<Map> Empty();
    // A map over `dictionary` itself, not a copy: changes through either are seen by both.
    static std::shared_ptr<Map> ToMap(std::shared_ptr<OrderedDictionary<K, V>> dictionary);

  protected:
    Map() = default;
    Map(const Map&) = default;
    Map& operator=(const Map&) = default;
};

// A new entry: `CreateEntry(std::string("coins"), 100)`.
template <class K, class V>
typename Map<std::decay_t<K>, std::decay_t<V>>::Entry CreateEntry(K&& key, V&& value) {
    return {std::forward<K>(key), std::forward<V>(value)};
}

template <class K, class V>
class DictionaryMap final : public Map<K, V> {
  public:
    DictionaryMap() : dictionary_(std::make_shared<OrderedDictionary<K, V>>()) {}
    explicit DictionaryMap(std::shared_ptr<OrderedDictionary<K, V>> dictionary)
        : dictionary_(std::move(dictionary)) {
        if (!dictionary_) System::ThrowArgumentNull("dictionary");
    }

    bool IsEmpty() const override { return dictionary_->IsEmpty(); }
    bool ContainsKey(const K& key) const override { return dictionary_->ContainsKey(key); }
    Functional::Maybe::Maybe<V> Get(const K& key) const override {
        return Functional::Maybe::Lookup(*dictionary_, key);
    }
    void Put(const K& key, V value) override { dictionary_->Set(key, std::move(value)); }
    const V& operator[](const K& key) const override { return dictionary_->At(key); }
    Functional::Maybe::Maybe<V> Remove(const K& key) override {
        std::optional<V> removed;
        if (!dictionary_->Remove(key, removed)) return Functional::Maybe::Nothing;
        return Functional::Maybe::ToMaybe(std::move(*removed));
    }
    std::size_t Size() const override { return dictionary_->Count(); }
    KeyView<K, V> Keys() const override { return KeyView<K, V>(dictionary_); }

  private:
    std::shared_ptr<OrderedDictionary<K, V>> dictionary_;
};

template <class K, class V>
std::shared_ptr<Map<K, V>> Map<K, V>::Of(std::initializer_list<Entry> entries) {
    auto map = std::make_shared<DictionaryMap<K, V>>();
    for (const Entry& entry : entries) map->Put(entry.Key(), entry.Value());
    return map;
}

template <class K, class V>
std::shared_ptr<Map<K, V>> Map<K, V>::Empty() {
    return std::make_shared<DictionaryMap<K, V>>();
}

template <class K, class V>
std::shared_ptr<Map<K, V>> Map<K, V>::ToMap(std::shared_ptr<OrderedDictionary<K, V>> dictionary) {
    return std::make_shared<DictionaryMap<K, V>>(std::move(dictionary));
}

}  // namespace Norvale::Collections
