#pragma once
// The document model under JsonObject and JsonArray<T>: a value is a scalar held inline or a
// container node held by shared handle, so that several views (and several parents) can hold the
// same object or array node and see each other's changes.
//
//   auto node = std::make_shared<JsonObjectNode>();
//   node->Append("coins", JsonValue::Integer(100));
//   node->Find("coins")->AsInteger();   // 100

#include "platform_if/runtime/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Norvale::Json {

// Deeper documents are refused by the parser, and copying or writing refuses them alike: neither
// a hostile document nor a long chain built in code may run the program out of stack.
inline constexpr std::size_t MaxDepth = 128;

// The project's one date type: ticks of 100 ns with their kind.
using DateTime = System::DateTime;

class JsonObjectNode;
class JsonArrayNode;
struct NodeAccess;

enum class JsonKind { Null, Boolean, Integer, Unsigned, Float, String, Date, Object, Array };

// The kind's name as messages print it ("object", "integer", ...).
std::string_view KindName(JsonKind kind);

class JsonValue {
  public:
    // JSON null.
    JsonValue() = default;

    static JsonValue Boolean(bool value) {
        return JsonValue(Storage(std::in_place_index<1>, value));
    }
    static JsonValue Integer(std::int64_t value) {
        return JsonValue(Storage(std::in_place_index<2>, value));
    }
    // Only for integers above the signed 64-bit range; others are Integer.
    static JsonValue Unsigned(std::uint64_t value) {
        return JsonValue(Storage(std::in_place_index<3>, value));
    }
    static JsonValue Float(double value) {
        return JsonValue(Storage(std::in_place_index<4>, value));
    }
    static JsonValue String(std::string value) {
        return JsonValue(Storage(std::in_place_index<5>, std::move(value)));
    }
    static JsonValue Date(DateTime value) {
        return JsonValue(Storage(std::in_place_index<6>, value));
    }
    // Precondition: node is not null.
    static JsonValue Object(std::shared_ptr<JsonObjectNode> node) {
        return JsonValue(Storage(std::in_place_index<7>, std::move(node)));
    }
    // Precondition: node is not null.
    static JsonValue Array(std::shared_ptr<JsonArrayNode> node) {
        return JsonValue(Storage(std::in_place_index<8>, std::move(node)));
    }

    JsonKind Kind() const { return static_cast<JsonKind>(value_.index()); }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsContainer() const { return Kind() == JsonKind::Object || Kind() == JsonKind::Array; }

    // Each accessor's precondition is the matching Kind().
    bool AsBoolean() const { return std::get<1>(value_); }
    std::int64_t AsInteger() const { return std::get<2>(value_); }
    std::uint64_t AsUnsigned() const { return std::get<3>(value_); }
    double AsFloat() const { return std::get<4>(value_); }
    const std::string& AsString() const { return std::get<5>(value_); }
    std::string& AsString() { return std::get<5>(value_); }
    DateTime AsDate() const { return std::get<6>(value_); }
    const std::shared_ptr<JsonObjectNode>& AsObject() const { return std::get<7>(value_); }
    const std::shared_ptr<JsonArrayNode>& AsArray() const { return std::get<8>(value_); }

    // The same value with every container below it copied: the copy shares no node. Throws
    // JsonSerializationException for containers nested deeper than MaxDepth.
    JsonValue DeepCopy() const;

    // The address of the container node, or null for a scalar; identity of nodes.
    const void* NodeAddress() const;

  private:
    using Storage =
        std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string,
                     DateTime, std::shared_ptr<JsonObjectNode>, std::shared_ptr<JsonArrayNode>>;
    explicit JsonValue(Storage value) : value_(std::move(value)) {}

    Storage value_{nullptr};
};

// Named members in insertion order, names compared exactly. Large objects keep a hash index so
// that reading every member of a big document stays linear.
class JsonObjectNode {
  public:
    using Member = std::pair<std::string, JsonValue>;

    JsonObjectNode() = default;
    JsonObjectNode(const JsonObjectNode&) = delete;
    JsonObjectNode& operator=(const JsonObjectNode&) = delete;
    // Releases the nodes below one at a time, not recursively, however deep the chain.
    ~JsonObjectNode();

    const std::vector<Member>& Members() const { return members_; }
    std::size_t Size() const { return members_.size(); }

    // The member's value, or null when there is no member of exactly that name.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Precondition: no member of that name yet.
    void Append(std::string key, JsonValue value);
    // Replaces the value of an existing member in its place, or appends a new member.
    void Set(std::string key, JsonValue value);
    // Removes the member if present; true when it was.
    bool Remove(std::string_view key);
    void Reserve(std::size_t count) { members_.reserve(count); }

    std::shared_ptr<JsonObjectNode> DeepCopy() const;

  private:
    friend struct NodeAccess;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    static constexpr std::size_t IndexThreshold = 16;

    std::size_t IndexOf(std::string_view key) const;

    std::vector<Member> members_;
    // Built on first lookup once the object is large; dropped when a member is removed.
    mutable std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

class JsonArrayNode {
  public:
    JsonArrayNode() = default;
    JsonArrayNode(const JsonArrayNode&) = delete;
    JsonArrayNode& operator=(const JsonArrayNode&) = delete;
    ~JsonArrayNode();

    const std::vector<JsonValue>& Elements() const { return elements_; }
    std::size_t Size() const { return elements_.size(); }
    // Precondition: index < Size().
    const JsonValue& At(std::size_t index) const { return elements_[index]; }

    void Append(JsonValue value) { elements_.push_back(std::move(value)); }
    void Reserve(std::size_t count) { elements_.reserve(count); }

    std::shared_ptr<JsonArrayNode> DeepCopy() const;

  private:
    friend struct NodeAccess;

    std::vector<JsonValue> elements_;
};

// True when the container node at `target` is `from` itself or lies anywhere below it: adding
// `from` under `target` would then make the tree contain itself.
bool Reaches(const JsonValue& from, const void* target);

}  // namespace Norvale::Json
