#pragma once
// A view of one JSON object node with typed getters by key. Views are cheap handles: copies,
// views made by Add and views made by CreateFrom share the node, and a change made through one is
// seen through all of them. Getters that return views (GetJsonObject, GetJsonArray) return views
// of copies.
//
//   auto body = JsonObject::Create().Add("userName", name).Add("country", country);
//   body.ToString();                            // {"userName":"Racer12345","country":"ES"}
//   auto reply = JsonObject::FromJson(text);
//   reply.GetLong("userId");                    // ObjectNotFoundException when absent
//   reply.GetObject<ProfileDTO>("profile");     // InvalidObjectTypeException on a member
//                                               // ProfileDTO lacks
//
// Reading converts strictly: a document member that a record has no field for is an error.
// Values added are converted with camelCase member names and dictionary keys, dates as ISO 8601
// text; the text form writes names already in the node as they are.

#include "core/json/JsonArrayObject.h"
#include "core/json/JsonCodec.h"
#include "core/json/JsonValue.h"
#include "core/json/PositionIterator.h"
#include "core/json/Uri.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Norvale::Json {

template <class T>
class JsonArray;

namespace Detail {

inline constexpr ReadOptions ObjectReadOptions{MemberHandling::Error};
inline constexpr WriteOptions ObjectWriteOptions{DateForm::Iso};

// The value kinds Add converts directly; other arithmetic and enumeration types do not become a
// JSON object and are refused at compile time.
template <class T>
concept AddableScalar = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, bool> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
    std::is_same_v<T, const char*> || std::is_same_v<T, Uri> || std::is_array_v<T> ||
    std::is_same_v<T, DateTime> || IsDuration<T>::value;

template <class T>
concept Sequence = IsVector<T>::value || IsStringMap<T>::value;

// A container node to embed; a copy of it when embedding it would make `receiver` contain itself.
JsonValue Embeddable(JsonValue container, const void* receiver);

// "Object serialized to array. JsonObject instance expected." for a tree that is not an object.
JsonValue ObjectFromTree(JsonTree tree);

// The member failures, raised here so that every user of JsonObject need not know the classes.
[[noreturn]] void ThrowDuplicatedKey(const std::string& key);
[[noreturn]] void ThrowInvalidObjectType(std::string_view key);
// Runs `read`; a JsonSerializationException from it becomes InvalidObjectTypeException of `key`.
void ReadMember(std::string_view key, const std::function<void()>& read);

}  // namespace Detail

class JsonObject {
  public:
    // A view of a new empty object node.
    JsonObject();

    // Throws JsonReaderException for text that is not JSON or whose root is not an object.
    static JsonObject FromJson(std::string_view json);
    // The text decoded straight into a T, members T lacks ignored.
    template <Readable T>
    static T FromJson(std::string_view json) {
        return Decode<T>(ParseText(json));
    }

    static JsonObject Create() { return JsonObject(); }
    // Throws JsonSerializationException when the value does not become a JSON object.
    template <Writable T>
    static JsonObject Create(const T& value) {
        return JsonObject(
            Detail::ObjectFromTree(Encode(value, Detail::ObjectWriteOptions)).AsObject());
    }
    // A view of the given node, not a copy. Throws ArgumentNullException for a null node.
    static JsonObject CreateFrom(std::shared_ptr<JsonObjectNode> node);

    // Adds the member last and returns a view of the same node. A JsonObject or JsonArray is
    // embedded as its own node; other values are converted. Throws
    // DuplicatedKeyInJsonObjectException when the key is present (a member holding null
    // counts), and JsonSerializationException for a value that does not become a JSON object;
    // either way nothing changes.
    template <class T>
    JsonObject Add(const std::string& key, const T& value) {
        if (node_->Contains(key)) Detail::ThrowDuplicatedKey(key);
        node_->Append(key, MemberValue(value));
        return JsonObject(node_);
    }

    // The member converted to T. Throws ObjectNotFoundException when there is no member of that
    // exact name and InvalidObjectTypeException when it cannot be read as T.
    template <Readable T>
    T GetObject(std::string_view key) const {
        const JsonValue& member = Member(key);
        std::optional<T> read;
        Detail::ReadMember(key,
                           [&] { read.emplace(Decode<T>(member, Detail::ObjectReadOptions)); });
        return std::move(*read);
    }

    // JSON null reads as "".
    std::string GetString(std::string_view key) const { return GetObject<std::string>(key); }
    bool GetBool(std::string_view key) const { return GetObject<bool>(key); }
    std::int64_t GetLong(std::string_view key) const { return GetObject<std::int64_t>(key); }
    // The low 32 bits of the 64-bit value, with no range test: 4294967297 reads as 1.
    std::int32_t GetInt(std::string_view key) const;
    // The 64-bit value rounded to the nearest float.
    float GetFloat(std::string_view key) const;
    DateTime GetDateTime(std::string_view key) const { return GetObject<DateTime>(key); }
    std::chrono::milliseconds GetTimeSpan(std::string_view key) const {
        return GetObject<std::chrono::milliseconds>(key);
    }
    // JSON null reads as the empty Uri; text that is not an absolute URI does not read.
    Uri GetUri(std::string_view key) const { return GetObject<Uri>(key); }
    // A one-character text as its UTF-16 unit.
    char16_t GetChar(std::string_view key) const { return GetObject<char16_t>(key); }
    // A view of a copy of the member's object node.
    JsonObject GetJsonObject(std::string_view key) const;
    // A view of a copy of the member's array node (defined in JsonArray.h).
    template <class T>
    JsonArray<T> GetJsonArray(std::string_view key) const;

    // True also when the member holds JSON null.
    bool ContainsKey(std::string_view key) const { return node_->Contains(key); }
    // No error when absent.
    void Remove(std::string_view key) { node_->Remove(key); }

    const std::shared_ptr<JsonObjectNode>& GetObjectNode() const { return node_; }

    // Compact text, members in order, dates as "2024-03-01T10:00:00Z".
    std::string ToString() const;

    // (key, plain value) pairs in member order; a nested object or array comes as a copy.
    struct MemberAccess {
        static std::size_t Size(const JsonObjectNode& node) { return node.Size(); }
        static std::pair<std::string, JsonValue> Read(const JsonObjectNode& node,
                                                      std::size_t index);
    };
    using Iterator = PositionIterator<JsonObjectNode, MemberAccess>;

    Iterator begin() const { return Iterator(node_.get(), 0); }
    Iterator end() const { return Iterator(node_.get(), node_->Size()); }

  private:
    explicit JsonObject(std::shared_ptr<JsonObjectNode> node) : node_(std::move(node)) {}

    const JsonValue& Member(std::string_view key) const;

    template <class T>
    JsonValue MemberValue(const T& value) const {
        if constexpr (std::is_same_v<T, JsonObject>) {
            return Detail::Embeddable(JsonValue::Object(value.node_), node_.get());
        } else if constexpr (std::is_base_of_v<JsonArrayObject, T>) {
            return Detail::Embeddable(JsonValue::Array(value.GetArrayNode()), node_.get());
        } else if constexpr (Detail::AddableScalar<T> || Detail::Sequence<T>) {
            return FromTree(Encode(value, Detail::ObjectWriteOptions));
        } else {
            static_assert(
                !std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_null_pointer_v<T>,
                "this value kind does not become a JSON object: add it as an int32_t, "
                "int64_t, float, bool, char16_t, text, date or time span");
            return Detail::ObjectFromTree(Encode(value, Detail::ObjectWriteOptions));
        }
    }

    std::shared_ptr<JsonObjectNode> node_;
};

// Objects as members of records and lists: written as they are, read as a copy; anything but
// an object fails to read.
template <>
struct Codec<JsonObject> {
    static void Write(JsonTree& tree, const JsonObject& value, const WriteOptions& options);
    static void Read(const JsonValue& json, JsonObject& value, const ReadOptions& options);
};

}  // namespace Norvale::Json
