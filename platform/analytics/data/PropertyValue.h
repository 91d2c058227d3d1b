#pragma once
// One value of an analytics property: a text, a switch, a whole number, a floating number or a
// date. Texts are shared handles, so two values holding one text instance are the same value and
// two equal texts made apart are not: properties compare texts by identity.
//
//   PropertyValue name("Racer");                       // a new text instance
//   PropertyValue same = name;                         // shares it: same.Equals(name)
//   PropertyValue("Racer").Equals(name);               // false: another instance
//   PropertyValue(5).ToString();                       // "5"

#include "core/json/JsonValue.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Norvale::Analytics {

class PropertyValue {
  public:
    using Text = std::shared_ptr<const std::string>;
    using Variant =
        std::variant<Text, bool, std::int32_t, std::int64_t, float, double, Json::DateTime>;

    PropertyValue(const char* text);
    PropertyValue(std::string_view text);
    PropertyValue(std::string text);
    // Shares the caller's text instance; a null handle throws System::ArgumentNullException.
    PropertyValue(Text text);
    PropertyValue(bool value) : value_(value) {}
    // Whole numbers keep their width: up to 32 bits as a 32-bit number, wider ones as 64-bit.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) PropertyValue(T value) {
        if constexpr (sizeof(T) <= sizeof(std::int32_t)) {
            value_ = static_cast<std::int32_t>(value);
        } else {
            value_ = static_cast<std::int64_t>(value);
        }
    }
    PropertyValue(float value) : value_(value) {}
    PropertyValue(double value) : value_(value) {}
    PropertyValue(Json::DateTime value) : value_(value) {}

    const Variant& Value() const { return value_; }

    // The text itself; "True"/"False"; numbers in decimal with a point, floating ones in their
    // shortest round-trip form ("0.99", "2"); dates as ISO 8601 UTC. Never depends on the locale.
    std::string ToString() const;

    // Same kind and equal value, except texts, which are equal only as the same instance.
    bool Equals(const PropertyValue& other) const;

  private:
    Variant value_;
};

}  // namespace Norvale::Analytics
