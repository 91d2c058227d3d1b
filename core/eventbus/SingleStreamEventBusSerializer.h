#pragma once
// How payloads travel on the event bus: text unchanged, anything else as compact JSON with
// camelCase member names and dictionary keys and ISO 8601 dates, null as the text null. Each
// subscriber decodes the text anew with the reader's default (lenient) settings.
//
//   Serialize(std::string("hello"))     -> hello
//   Serialize(CoinsDTO{5})              -> {"amount":5}
//   Serialize(nullptr)                  -> null
//   Deserialize<CoinsDTO>("{\"Amount\":5}").Amount   -> 5

#include "core/json/JsonCodec.h"
#include "core/json/JsonText.h"
#include "platform_if/rx/Unit.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Norvale::Json {

// The unit value decodes from an object (it has no members) and from nothing else, null
// included; it is written as {}.
template <>
struct Codec<Reactive::Unit> {
    static void Write(JsonTree& tree, Reactive::Unit, const WriteOptions&) {
        tree = JsonTree::object();
    }
    static void Read(const JsonValue& json, Reactive::Unit& value, const ReadOptions&) {
        if (json.Kind() != JsonKind::Object) Detail::ThrowCannotConvert(json, "Unit");
        value = Reactive::Unit{};
    }
};

}  // namespace Norvale::Json

namespace Norvale::EventBus::SingleStreamEventBusSerializer {

namespace Detail {

template <class T>
concept Text = std::is_convertible_v<const T&, std::string_view> &&
    !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>;

}  // namespace Detail

// Throws JsonSerializationException or JsonWriterException when the value cannot be written as
// JSON (a float that is not finite, text that is not UTF-8).
template <class T>
std::string Serialize(const T& data) {
    if constexpr (std::is_pointer_v<T> && Detail::Text<T>) {
        return data == nullptr ? std::string("null") : std::string(data);
    } else if constexpr (Detail::Text<T>) {
        return std::string(std::string_view(data));
    } else {
        return Json::WriteText(Json::Encode(data, Json::WriteOptions{Json::DateForm::Iso}));
    }
}

// The text converted as the runtime's general conversion would: text unchanged, numbers and
// booleans parsed whole. Throws System::FormatException otherwise.
template <class T>
T GetValue(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        static_assert(std::is_arithmetic_v<T>, "GetValue converts text to text or a number");
        return Json::Decode<T>(Json::JsonValue::String(text));
    }
}

// Text decodes as it is; anything else through its codec, members T lacks ignored. Throws
// JsonReaderException for text that is not JSON and JsonSerializationException for JSON that
// does not fit T.
template <class T>
T Deserialize(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return GetValue<T>(text);
    } else {
        return Json::Decode<T>(Json::ParseText(text));
    }
}

}  // namespace Norvale::EventBus::SingleStreamEventBusSerializer
