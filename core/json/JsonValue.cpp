/*
 * Carries out the tree walks and member lookups of the document model. Copying recurses with a
 * depth count that stops at MaxDepth, while destruction and the reachability search keep their
 * work list on the heap, so deep nesting costs them no stack. NodeAccess is the friend through
 * which copying and destruction reach the private vectors of both node types. Lookups by name go
 * through IndexOf, which scans small objects and uses a hash index built on demand for large ones;
 * Append and Remove must keep that index in step with members_.
 */
#include "core/json/JsonValue.h"

#include "core/json/JsonExceptions.h"

#include <string>
#include <unordered_set>

namespace Norvale::Json {

std::string_view KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Boolean:
            return "boolean";
        case JsonKind::Integer:
            return "integer";
        case JsonKind::Unsigned:
            return "integer";
        case JsonKind::Float:
            return "float";
        case JsonKind::String:
            return "string";
        case JsonKind::Date:
            return "date";
        case JsonKind::Object:
            return "object";
        case JsonKind::Array:
            return "array";
    }
    return "value";
}

struct NodeAccess {
    static JsonValue Copy(const JsonValue& value, std::size_t depth) {
        if (!value.IsContainer()) return value;
        // The outermost container has depth 0, so 128 nested containers copy and a 129th throws.
        // Scalars have returned already and never count as a level. The same check ends the copy
        // of a node that contains itself.
        if (depth >= MaxDepth) {
            throw JsonSerializationException("JSON nests deeper than " + std::to_string(MaxDepth) +
                                             " levels and cannot be copied");
        }
        if (value.Kind() == JsonKind::Object) {
            return JsonValue::Object(CopyObject(*value.AsObject(), depth));
        }
        return JsonValue::Array(CopyArray(*value.AsArray(), depth));
    }

    static std::shared_ptr<JsonObjectNode> CopyObject(const JsonObjectNode& node,
                                                      std::size_t depth) {
        auto copy = std::make_shared<JsonObjectNode>();
        copy->members_.reserve(node.members_.size());
        // A node held by two parents is copied once for each, so the sharing is not carried over.
        // Filling members_ directly is enough: the copy's index_ is empty and its first lookup
        // builds one if needed.
        for (const auto& [key, member] : node.members_) {
            copy->members_.emplace_back(key, Copy(member, depth + 1));
        }
        return copy;
    }

    static std::shared_ptr<JsonArrayNode> CopyArray(const JsonArrayNode& node, std::size_t depth) {
        auto copy = std::make_shared<JsonArrayNode>();
        copy->elements_.reserve(node.elements_.size());
        for (const auto& element : node.elements_) {
            copy->elements_.push_back(Copy(element, depth + 1));
        }
        return copy;
    }

    // Moves `value` onto `pending` when it is a container.
    static void TakeContainers(std::vector<JsonValue>& pending, JsonValue& value) {
        if (value.IsContainer()) pending.push_back(std::move(value));
    }

    // Drops each pending container; a node held by nothing else first hands its own containers
    // over, so that it dies with no child that would recurse.
    static void Release(std::vector<JsonValue>& pending) {
        while (!pending.empty()) {
            // Moved out before the pop because the loops below push onto `pending`, which may
            // reallocate it.
            JsonValue value = std::move(pending.back());
            pending.pop_back();
            // A count of 1 means `value` is the last handle, so the node dies at the end of this
            // pass. A container moved out by TakeContainers keeps its kind but holds a null
            // handle, whose count is 0; the dying node's own destructor therefore drops it here
            // without dereferencing it.
            if (value.Kind() == JsonKind::Object && value.AsObject().use_count() == 1) {
                for (auto& member : value.AsObject()->members_) {
                    TakeContainers(pending, member.second);
                }
            } else if (value.Kind() == JsonKind::Array && value.AsArray().use_count() == 1) {
                for (auto& element : value.AsArray()->elements_) TakeContainers(pending, element);
            }
        }
    }
};

JsonValue JsonValue::DeepCopy() const {
    return NodeAccess::Copy(*this, 0);
}

const void* JsonValue::NodeAddress() const {
    switch (Kind()) {
        case JsonKind::Object:
            return AsObject().get();
        case JsonKind::Array:
            return AsArray().get();
        default:
            return nullptr;
    }
}

// Returns members_.size() when the name is absent, so callers must compare before using the result
// as a position.
std::size_t JsonObjectNode::IndexOf(std::string_view key) const {
    // Fifteen members are scanned, sixteen use the index.
    if (members_.size() < IndexThreshold) {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].first == key) return i;
        }
        return members_.size();
    }
    // Empty can only mean not built yet, since an object of this size has names to index. Should a
    // name occur twice, emplace keeps the first position, the one the scan would find.
    if (index_.empty()) {
        index_.reserve(members_.size());
        for (std::size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].first, i);
    }
    const auto found = index_.find(key);
    return found == index_.end() ? members_.size() : found->second;
}

const JsonValue* JsonObjectNode::Find(std::string_view key) const {
    const auto i = IndexOf(key);
    return i == members_.size() ? nullptr : &members_[i].second;
}

// The pointer leads into members_, so it must not be kept across an Append that reallocates or a
// Remove.
JsonValue* JsonObjectNode::Find(std::string_view key) {
    const auto i = IndexOf(key);
    return i == members_.size() ? nullptr : &members_[i].second;
}

void JsonObjectNode::Append(std::string key, JsonValue value) {
    // Must run before the key is moved away and while size() is still the new member's position:
    // 20 for one added to 20 members. An index not built yet is left so, because the next large
    // lookup covers the new member.
    if (!index_.empty()) index_.emplace(key, members_.size());
    members_.emplace_back(std::move(key), std::move(value));
}

void JsonObjectNode::Set(std::string key, JsonValue value) {
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        Append(std::move(key), std::move(value));
    }
}

bool JsonObjectNode::Remove(std::string_view key) {
    const auto i = IndexOf(key);
    if (i == members_.size()) return false;
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
    // Erasing moves each later member down by one, which makes the stored positions wrong.
    // Removing position 3 turns 4 into 3, for example, so the index is dropped and rebuilt on
    // demand.
    index_.clear();
    return true;
}

JsonObjectNode::~JsonObjectNode() {
    std::vector<JsonValue> pending;
    for (auto& member : members_) NodeAccess::TakeContainers(pending, member.second);
    NodeAccess::Release(pending);
}

JsonArrayNode::~JsonArrayNode() {
    std::vector<JsonValue> pending;
    for (auto& element : elements_) NodeAccess::TakeContainers(pending, element);
    NodeAccess::Release(pending);
}

std::shared_ptr<JsonObjectNode> JsonObjectNode::DeepCopy() const {
    return NodeAccess::CopyObject(*this, 0);
}

std::shared_ptr<JsonArrayNode> JsonArrayNode::DeepCopy() const {
    return NodeAccess::CopyArray(*this, 0);
}

bool Reaches(const JsonValue& from, const void* target) {
    if (!from.IsContainer() || target == nullptr) return false;
    // Iterative, and each node once: a node may be shared by several parents.
    std::vector<const JsonValue*> pending{&from};
    std::unordered_set<const void*> seen;
    while (!pending.empty()) {
        const JsonValue* value = pending.back();
        pending.pop_back();
        const void* address = value->NodeAddress();
        if (address == target) return true;
        // Skipping a node met before also ends the search when the nodes form a cycle.
        if (!seen.insert(address).second) continue;
        if (value->Kind() == JsonKind::Object) {
            for (const auto& member : value->AsObject()->Members()) {
                if (member.second.IsContainer()) pending.push_back(&member.second);
            }
        } else {
            for (const auto& element : value->AsArray()->Elements()) {
                if (element.IsContainer()) pending.push_back(&element);
            }
        }
    }
    return false;
}

}  // namespace Norvale::Json
