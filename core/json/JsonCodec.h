#pragma once
// Conversions between C++ values and JSON: one Codec<T> per type, found at compile time.
// Writing produces an nlohmann tree (JsonTree) with camelCase member names and dictionary keys;
// reading takes our document model (JsonValue).
//
//   JsonTree tree = Encode(std::vector<int>{1, 2});                  // [1,2]
//   auto ids = Decode<std::vector<std::int64_t>>(ParseText("[1,2]"));
//
// Built in: bool, integers (range-checked), float, double, std::string (and string literals and
// views for writing), char16_t, DateTime, std::chrono durations (as time spans), enumerations (as
// their numbers), std::vector, string-keyed std::map and std::unordered_map, Maybe, shared_ptr,
// JsonTree and JsonValue (kept as they are). Records declare their members with
// NORVALE_JSON_RECORD (JsonRecord.h); JsonObject and JsonArray<T> have codecs of their own.
//
// Absence when reading: JSON null reads as empty text, an empty container, a default record,
// Nothing or a null handle; a number, boolean, date, time span, character or enumeration cannot
// be read from null. Members the document lacks leave a record's fields at their defaults.
//
// Failures: JsonSerializationException for a value of the wrong kind or out of range (and, when
// reading strictly, a member the record lacks); JsonReaderException when a scalar is asked of an
// object or array.

#include "core/json/CamelCase.h"
#include "core/json/ContractResolvers.h"
#include "core/json/IsoDateTime.h"
#include "core/json/JsonText.h"
#include "core/json/JsonValue.h"
#include "core/maybe/Maybe.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Norvale::Json {

// What a record does with a document member it has no field for.
enum class MemberHandling { Ignore, Error };

struct ReadOptions {
    MemberHandling UnknownMembers = MemberHandling::Ignore;
    // The rule that names record members; null camel-cases.
    const ContractResolvers::IContractResolver* Naming = nullptr;
};

struct WriteOptions {
    DateForm Dates = DateForm::Iso;
    // The rule that names record members and dictionary keys; null camel-cases.
    const ContractResolvers::IContractResolver* Naming = nullptr;
};

namespace Detail {

inline std::string MemberName(std::string_view name,
                              const ContractResolvers::IContractResolver* naming) {
    return naming ? naming->ResolvePropertyName(name) : ToCamelCase(name);
}

}  // namespace Detail

// The conversions of one type: `static void Write(JsonTree&, const T&, const WriteOptions&)` and
// `static void Read(const JsonValue&, T&, const ReadOptions&)` (Read replaces the whole value).
template <class T>
struct Codec;

template <class T>
concept Writable = requires(JsonTree& tree, const T& value, const WriteOptions& options) {
    Codec<T>::Write(tree, value, options);
};

template <class T>
concept Readable = requires(const JsonValue& json, T& value, const ReadOptions& options) {
    Codec<T>::Read(json, value, options);
};

template <Writable T>
JsonTree Encode(const T& value, const WriteOptions& options = {}) {
    JsonTree tree;
    Codec<T>::Write(tree, value, options);
    return tree;
}

template <Readable T>
T Decode(const JsonValue& json, const ReadOptions& options = {}) {
    T value{};
    Codec<T>::Read(json, value, options);
    return value;
}

namespace Detail {

// The scalar reads every codec shares; `type` names the target in messages. A container asked
// for a scalar is a read error (JsonReaderException), a scalar of the wrong kind a conversion
// error (JsonSerializationException).
[[noreturn]] void ThrowCannotRead(const JsonValue& json, std::string_view type);
[[noreturn]] void ThrowCannotConvert(const JsonValue& json, std::string_view type);
std::int64_t ReadInt64(const JsonValue& json, std::string_view type);
std::uint64_t ReadUInt64(const JsonValue& json, std::string_view type);
double ReadDouble(const JsonValue& json);
bool ReadBoolean(const JsonValue& json);
std::string ReadText(const JsonValue& json);
DateTime ReadDate(const JsonValue& json);
std::int64_t ReadTicks(const JsonValue& json);
char16_t ReadChar(const JsonValue& json);
// Rounds to the nearest float; beyond the float range gives an infinity.
float NarrowToFloat(double value);

void WriteDouble(JsonTree& tree, double value);
void WriteFloat(JsonTree& tree, float value);
void WriteChar(JsonTree& tree, char16_t value);

// Appends to an object tree whose keys the caller knows to be unique.
inline void AppendMember(JsonTree& object, std::string key, JsonTree value) {
    static_cast<JsonTree::object_t::Container&>(object.get_ref<JsonTree::object_t&>())
        .emplace_back(std::move(key), std::move(value));
}

// Two keys of a dictionary camel-case to one name: writing both would lose one.
[[noreturn]] void ThrowDuplicateKey(std::string_view key);
// JsonSerializationException: `value` does not fit the integer type being read.
[[noreturn]] void ThrowOutOfIntegerRange(std::int64_t value);

template <class T>
struct IsMaybe : std::false_type {};
template <class T>
struct IsMaybe<Functional::Maybe::Maybe<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsDuration : std::false_type {};
template <class R, class P>
struct IsDuration<std::chrono::duration<R, P>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

}  // namespace Detail

template <>
struct Codec<bool> {
    static void Write(JsonTree& tree, bool value, const WriteOptions&) { tree = value; }
    static void Read(const JsonValue& json, bool& value, const ReadOptions&) {
        value = Detail::ReadBoolean(json);
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t> &&
         !std::is_same_v<T, char>) struct Codec<T> {
    static void Write(JsonTree& tree, T value, const WriteOptions&) { tree = value; }
    static void Read(const JsonValue& json, T& value, const ReadOptions&) {
        if constexpr (std::is_same_v<T, std::uint64_t>) {
            value = Detail::ReadUInt64(json, "UInt64");
        } else {
            const std::int64_t wide = Detail::ReadInt64(json, "integer");
            if (!std::in_range<T>(wide)) {
                Detail::ThrowOutOfIntegerRange(wide);
            }
            value = static_cast<T>(wide);
        }
    }
};

template <>
struct Codec<double> {
    static void Write(JsonTree& tree, double value, const WriteOptions&) {
        Detail::WriteDouble(tree, value);
    }
    static void Read(const JsonValue& json, double& value, const ReadOptions&) {
        value = Detail::ReadDouble(json);
    }
};

template <>
struct Codec<float> {
    static void Write(JsonTree& tree, float value, const WriteOptions&) {
        Detail::WriteFloat(tree, value);
    }
    static void Read(const JsonValue& json, float& value, const ReadOptions&) {
        value = Detail::NarrowToFloat(Detail::ReadDouble(json));
    }
};

template <>
struct Codec<char16_t> {
    static void Write(JsonTree& tree, char16_t value, const WriteOptions&) {
        Detail::WriteChar(tree, value);
    }
    static void Read(const JsonValue& json, char16_t& value, const ReadOptions&) {
        value = Detail::ReadChar(json);
    }
};

template <>
struct Codec<std::string> {
    static void Write(JsonTree& tree, const std::string& value, const WriteOptions&) {
        tree = value;
    }
    static void Read(const JsonValue& json, std::string& value, const ReadOptions&) {
        if (json.Kind() == JsonKind::String) {
            value = json.AsString();
        } else {
            value = Detail::ReadText(json);
        }
    }
};

template <>
struct Codec<std::string_view> {
    static void Write(JsonTree& tree, std::string_view value, const WriteOptions&) {
        tree = std::string(value);
    }
};

template <>
struct Codec<const char*> {
    static void Write(JsonTree& tree, const char* value, const WriteOptions&) {
        if (value == nullptr) {
            tree = nullptr;
        } else {
            tree = std::string(value);
        }
    }
};

template <std::size_t N>
struct Codec<char[N]> {
    static void Write(JsonTree& tree, const char (&value)[N], const WriteOptions&) {
        tree = std::string(value);
    }
};

template <>
struct Codec<std::nullptr_t> {
    static void Write(JsonTree& tree, std::nullptr_t, const WriteOptions&) { tree = nullptr; }
};

template <>
struct Codec<DateTime> {
    static void Write(JsonTree& tree, const DateTime& value, const WriteOptions& options) {
        tree = FormatDate(value, options.Dates);
    }
    static void Read(const JsonValue& json, DateTime& value, const ReadOptions&) {
        value = Detail::ReadDate(json);
    }
};

// A time span, written as "[-][d.]hh:mm:ss[.fffffff]".
template <class T>
requires Detail::IsDuration<T>::value struct Codec<T> {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    static void Write(JsonTree& tree, const T& value, const WriteOptions&) {
        tree = FormatTimeSpan(std::chrono::duration_cast<Ticks>(value).count());
    }
    static void Read(const JsonValue& json, T& value, const ReadOptions&) {
        value = std::chrono::duration_cast<T>(Ticks(Detail::ReadTicks(json)));
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(JsonTree& tree, T value, const WriteOptions& options) {
        Codec<Underlying>::Write(tree, static_cast<Underlying>(value), options);
    }
    static void Read(const JsonValue& json, T& value, const ReadOptions& options) {
        Underlying number{};
        Codec<Underlying>::Read(json, number, options);
        value = static_cast<T>(number);
    }
};

template <class T>
requires Detail::IsVector<T>::value struct Codec<T> {
    using Element = typename T::value_type;
    static void Write(JsonTree& tree, const T& value, const WriteOptions& options) {
        tree = JsonTree::array();
        auto& elements = tree.get_ref<JsonTree::array_t&>();
        elements.reserve(value.size());
        for (const auto& element : value) elements.push_back(Encode<Element>(element, options));
    }
    static void Read(const JsonValue& json, T& value, const ReadOptions& options) {
        value.clear();
        if (json.IsNull()) return;
        if (json.Kind() != JsonKind::Array) Detail::ThrowCannotConvert(json, "list");
        const auto& elements = json.AsArray()->Elements();
        value.reserve(elements.size());
        for (const auto& element : elements) value.push_back(Decode<Element>(element, options));
    }
};

// Dictionaries: keys are camel-cased when written, read as they are.
template <class T>
requires Detail::IsStringMap<T>::value struct Codec<T> {
    using Mapped = typename T::mapped_type;
    static void Write(JsonTree& tree, const T& value, const WriteOptions& options) {
        tree = JsonTree::object();
        std::unordered_set<std::string> written;
        written.reserve(value.size());
        for (const auto& [key, mapped] : value) {
            std::string name = Detail::MemberName(key, options.Naming);
            if (!written.insert(name).second) Detail::ThrowDuplicateKey(name);
            Detail::AppendMember(tree, std::move(name), Encode<Mapped>(mapped, options));
        }
    }
    static void Read(const JsonValue& json, T& value, const ReadOptions& options) {
        value.clear();
        if (json.IsNull()) return;
        if (json.Kind() != JsonKind::Object) Detail::ThrowCannotConvert(json, "dictionary");
        for (const auto& [key, member] : json.AsObject()->Members()) {
            value.insert_or_assign(key, Decode<Mapped>(member, options));
        }
    }
};

template <class T>
requires Detail::IsMaybe<T>::value struct Codec<T> {
    using Element = typename T::ValueType;
    static void Write(JsonTree& tree, const T& value, const WriteOptions& options) {
        if (value.HasValue()) {
            Codec<Element>::Write(tree, value.Value(), options);
        } else {
            tree = nullptr;
        }
    }
    static void Read(const JsonValue& json, T& value, const ReadOptions& options) {
        if (json.IsNull()) {
            value = Functional::Maybe::Nothing;
        } else {
            value = Functional::Maybe::ToMaybe(Decode<Element>(json, options));
        }
    }
};

template <class T>
requires Detail::IsSharedPtr<T>::value struct Codec<T> {
    using Element = typename T::element_type;
    static void Write(JsonTree& tree, const T& value, const WriteOptions& options) {
        if (value) {
            Codec<std::remove_const_t<Element>>::Write(tree, *value, options);
        } else {
            tree = nullptr;
        }
    }
    static void Read(const JsonValue& json, T& value, const ReadOptions& options) {
        if (json.IsNull()) {
            value = nullptr;
        } else {
            value = std::make_shared<Element>(Decode<std::remove_const_t<Element>>(json, options));
        }
    }
};

// A tree kept as it is: a member whose shape the record leaves open.
template <>
struct Codec<JsonTree> {
    static void Write(JsonTree& tree, const JsonTree& value, const WriteOptions&) { tree = value; }
    static void Read(const JsonValue& json, JsonTree& value, const ReadOptions&) {
        value = ToTree(json, DateForm::Iso);
    }
};

template <>
struct Codec<JsonValue> {
    static void Write(JsonTree& tree, const JsonValue& value, const WriteOptions& options) {
        tree = ToTree(value, options.Dates);
    }
    static void Read(const JsonValue& json, JsonValue& value, const ReadOptions&) {
        value = json.DeepCopy();
    }
};

}  // namespace Norvale::Json
