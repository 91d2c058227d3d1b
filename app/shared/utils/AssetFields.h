#pragma once
// Reading the members of an editor-made JSON asset in its `from_json`: enumerations by name and
// colours as "#RRGGBB" or "#RRGGBBAA". A value that does not fit is a JSON error, which
// `Engine::Resources::Load` reports as a FormatException naming the asset.
//
//   settings.Default = AssetFields::Enum<CarId>(json, "userDefaultCar", CarIdNames,
//   CarId::Classic); settings.Tint = AssetFields::ColorAt(json, "tint", Scene::Color::White());

#include "app/shared/utils/EnumNames.h"
#include "platform_if/scene/Color.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Norvale::Utils::AssetFields {

[[noreturn]] inline void Reject(const nlohmann::json& at, const std::string& message) {
    throw nlohmann::json::other_error::create(501, message, &at);
}

// The colour of "#RRGGBB" (opaque) or "#RRGGBBAA"; nullopt for any other text.
inline std::optional<Scene::Color> ParseColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        std::uint32_t value = 0;
        for (const char digit : text.substr(1 + channel * 2, 2)) {
            value *= 16;
            if (digit >= '0' && digit <= '9') {
                value += static_cast<std::uint32_t>(digit - '0');
            } else if (digit >= 'a' && digit <= 'f') {
                value += static_cast<std::uint32_t>(digit - 'a' + 10);
            } else if (digit >= 'A' && digit <= 'F') {
                value += static_cast<std::uint32_t>(digit - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        channels[channel] = static_cast<float>(value) / 255.0f;
    }
    return Scene::Color(channels[0], channels[1], channels[2], channels[3]);
}

inline Scene::Color Color(const nlohmann::json& json) {
    if (!json.is_string()) Reject(json, "a colour must be a text \"#RRGGBB\" or \"#RRGGBBAA\"");
    const auto& text = json.get_ref<const std::string&>();
    const auto color = ParseColor(text);
    if (!color) Reject(json, "\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

// The member `key` as a colour, `fallback` when the asset leaves it out.
inline Scene::Color ColorAt(const nlohmann::json& json, const char* key, Scene::Color fallback) {
    const auto found = json.find(key);
    return found == json.end() ? fallback : Color(*found);
}

template <class E, std::size_t N>
E Enum(const nlohmann::json& json, const std::array<std::string_view, N>& names) {
    if (!json.is_string()) Reject(json, "an enumeration value must be its name as text");
    const auto& text = json.get_ref<const std::string&>();
    const auto value = EnumNames::Parse<E>(text, names);
    if (value.IsNothing()) Reject(json, "\"" + text + "\" is not one of its enumeration's names");
    return value.Value();
}

// The member `key` as an enumeration name, `fallback` when the asset leaves it out.
template <class E, std::size_t N>
E EnumAt(const nlohmann::json& json, const char* key, const std::array<std::string_view, N>& names,
         E fallback) {
    const auto found = json.find(key);
    return found == json.end() ? fallback : Enum<E>(*found, names);
}

// A whole number that T holds exactly; anything else (a fraction, text, out of range) is rejected.
template <class T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)T Integer(const nlohmann::json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return static_cast<T>(value);
        }
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (std::in_range<T>(value)) return static_cast<T>(value);
    }
    Reject(json, "expected a whole number that fits " + std::to_string(sizeof(T) * 8) + " bits");
}

// The member `key` read as T, `fallback` when absent. Whole numbers are range-checked; other
// kinds are read by nlohmann, which rejects a wrong kind.
template <class T>
T At(const nlohmann::json& json, const char* key, T fallback) {
    const auto found = json.find(key);
    if (found == json.end()) return fallback;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return Integer<T>(*found);
    } else {
        return found->get<T>();
    }
}

// Rejects anything but a JSON object, so that members are looked up in one.
inline void RequireObject(const nlohmann::json& json, std::string_view what) {
    if (!json.is_object()) Reject(json, std::string(what) + " must be a JSON object");
}

}  // namespace Norvale::Utils::AssetFields
