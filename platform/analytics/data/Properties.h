#pragma once
// The properties of an analytics event or of the user: text keys in the order they were added,
// each with a PropertyValue. A Properties owns its map: building one copies the source, `Data()`
// hands out a copy, and `Merge` makes a new one.
//
//   Properties event{{"screen", "shop"}, {"coins", 120}};
//   event.Add("pack", "starter");
//   Properties merged = event.Merge(Properties{{"coins", 80}});   // screen, coins = 80, pack
//   event.GetLog();   // "Key: screen - Value: shop\nKey: coins - Value: 120\n..."

#include "core/collections/OrderedDictionary.h"
#include "platform/analytics/data/PropertyValue.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Norvale::Analytics {

class Properties {
  public:
    using Map = Collections::OrderedDictionary<std::string, PropertyValue>;

    Properties() = default;
    explicit Properties(const Map& source) : map_(source) {}
    // Pairs in order; a key given twice keeps its first place and its last value.
    Properties(std::initializer_list<std::pair<std::string, PropertyValue>> pairs);

    // A new empty Properties on every call.
    static Properties Empty() { return Properties(); }
    static Properties From(const Properties& properties) { return Properties(properties.map_); }

    // Throws System::KeyNotFoundException when the key is absent.
    const PropertyValue& operator[](const std::string& key) const { return map_.At(key); }

    // Stores the value under the key, replacing one already there in its place.
    void Add(const std::string& key, PropertyValue value) { map_.Set(key, std::move(value)); }

    Properties Merge(const Map& other) const;
    Properties Merge(const Properties& other) const { return Merge(other.map_); }

    bool ContainsKey(const std::string& key) const { return map_.ContainsKey(key); }
    std::size_t Count() const { return map_.Count(); }

    Map Data() const { return map_; }

    // One-sided: true when every key of this object is in `other` with an equal value
    // (PropertyValue::Equals: texts by instance). `other` may hold more keys.
    bool Equals(const Properties& other) const;

    // "Key: <key> - Value: <value>\n" for every pair in order; "" when empty.
    std::string GetLog() const;

    Map::Iterator begin() const { return map_.begin(); }
    Map::Iterator end() const { return map_.end(); }

  private:
    Map map_;
};

}  // namespace Norvale::Analytics
