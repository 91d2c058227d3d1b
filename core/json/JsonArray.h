#pragma once
// A view of one JSON array node whose elements are read as T. Like JsonObject, copies and views
// made by Add share the node. Conversions here are lenient (members a record lacks are ignored)
// and the text form writes dates with seven fractional digits.
//
//   auto ids = JsonArray<std::int64_t>::FromJson("[1,2,3]");
//   ids[0];                                   // 1
//   for (JsonObject product : reply.GetJsonArray<JsonObject>("products")) { ... }

#include "core/json/JsonArrayObject.h"
#include "core/json/JsonCodec.h"
#include "core/json/JsonObject.h"
#include "core/json/JsonText.h"
#include "core/json/JsonValue.h"
#include "core/json/PositionIterator.h"
#include "platform_if/runtime/Object.h"
#include "platform_if/runtime/Throw.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Norvale::Json {

namespace Detail {

inline constexpr ReadOptions ArrayReadOptions{MemberHandling::Ignore};
inline constexpr WriteOptions ArrayWriteOptions{DateForm::RoundTrip};

// An element's plain text: text as it is, numbers and booleans as System::ToString writes them,
// null as "", a container as its compact JSON text.
std::string PlainText(const JsonValue& element);

}  // namespace Detail

template <class T>
class JsonArray : public JsonArrayObject {
  public:
    // A view of a new empty array node.
    JsonArray() : node_(std::make_shared<JsonArrayNode>()) {}
    // A view of the given node. Throws ArgumentNullException for a null node.
    explicit JsonArray(std::shared_ptr<JsonArrayNode> node) : node_(std::move(node)) {
        if (!node_) System::ThrowArgumentNull("array");
    }

    // Throws JsonReaderException for text that is not JSON or whose root is not an array.
    static JsonArray FromJson(std::string_view json) {
        return JsonArray(ParseText(json, RootKind::Array).AsArray());
    }
    // The same under the caller's reader settings (date-shaped text read as dates, a lower
    // nesting bound).
    static JsonArray FromJson(std::string_view json, const ReaderSettings& settings) {
        return JsonArray(ParseText(json, RootKind::Array, settings).AsArray());
    }
    static JsonArray Create() { return JsonArray(); }
    static JsonArray CreateFrom(std::shared_ptr<JsonArrayNode> node) {
        return JsonArray(std::move(node));
    }

    // The element at `index` as T: a typed array view over the element's own node, a JsonObject
    // over a copy of it, or the element converted. Throws ArgumentOutOfRangeException outside the
    // array and JsonSerializationException for an element that cannot be read as T.
    T operator[](std::size_t index) const {
        if (index >= node_->Size()) {
            System::ThrowArgumentOutOfRange(
                "index",
                "Index was out of range. Must be non-negative and less than the size of the "
                "collection.");
        }
        return Read(node_->At(index));
    }

    // Appends and returns a view of the same node; a JsonObject or JsonArray goes in as its own
    // node, anything else converted.
    JsonArray Add(const T& value) {
        node_->Append(ElementValue(value));
        return JsonArray(node_);
    }

    // A JsonObject or JsonArray: whether that very node is an element. A date: whether an
    // element falls on the same calendar date. Anything else: whether an element's plain text
    // equals the value's text, so 5 matches both 5 and "5".
    bool Contains(const T& value) const {
        for (const auto& element : node_->Elements()) {
            if constexpr (std::is_same_v<T, JsonObject>) {
                if (element.NodeAddress() == value.GetObjectNode().get()) return true;
            } else if constexpr (std::is_base_of_v<JsonArrayObject, T>) {
                if (element.NodeAddress() == value.GetArrayNode().get()) return true;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                const auto date = Decode<DateTime>(element, Detail::ArrayReadOptions);
                if (date.Date() == value.Date()) return true;
            } else {
                if (Detail::PlainText(element) == System::ToString(value)) return true;
            }
        }
        return false;
    }

    const std::shared_ptr<JsonArrayNode>& GetArrayNode() const override { return node_; }

    // Compact text, dates as "2024-03-01T10:00:00.0000000Z".
    std::string ToString() const override {
        return WriteText(JsonValue::Array(node_), DateForm::RoundTrip);
    }

    struct ElementAccess {
        static std::size_t Size(const JsonArray& array) { return array.node_->Size(); }
        static T Read(const JsonArray& array, std::size_t index) { return array[index]; }
    };
    using Iterator = PositionIterator<JsonArray, ElementAccess>;

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, node_->Size()); }

  private:
    static T Read(const JsonValue& element) {
        if constexpr (std::is_base_of_v<JsonArrayObject, T>) {
            if (element.Kind() != JsonKind::Array) Detail::ThrowCannotConvert(element, "JsonArray");
            return T(element.AsArray());
        } else if constexpr (std::is_same_v<T, JsonObject>) {
            JsonObject object;
            Codec<JsonObject>::Read(element, object, Detail::ArrayReadOptions);
            return object;
        } else {
            return Decode<T>(element, Detail::ArrayReadOptions);
        }
    }

    JsonValue ElementValue(const T& value) const {
        if constexpr (std::is_same_v<T, JsonObject>) {
            return Detail::Embeddable(JsonValue::Object(value.GetObjectNode()), node_.get());
        } else if constexpr (std::is_base_of_v<JsonArrayObject, T>) {
            return Detail::Embeddable(JsonValue::Array(value.GetArrayNode()), node_.get());
        } else {
            return FromTree(Encode(value, Detail::ArrayWriteOptions));
        }
    }

    std::shared_ptr<JsonArrayNode> node_;
};

// Arrays as members of records and lists: written as they are, read as a copy; anything but an
// array fails to read.
template <class T>
struct Codec<JsonArray<T>> {
    static void Write(JsonTree& tree, const JsonArray<T>& value, const WriteOptions& options) {
        tree = ToTree(JsonValue::Array(value.GetArrayNode()), options.Dates);
    }
    static void Read(const JsonValue& json, JsonArray<T>& value, const ReadOptions&) {
        if (json.Kind() != JsonKind::Array) Detail::ThrowCannotConvert(json, "JsonArray");
        value = JsonArray<T>(json.AsArray()->DeepCopy());
    }
};

template <class T>
JsonArray<T> JsonObject::GetJsonArray(std::string_view key) const {
    return GetObject<JsonArray<T>>(key);
}

}  // namespace Norvale::Json
