#include "core/json/JsonValue.h"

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

JsonValue JsonValue::DeepCopy() const {
    switch (Kind()) {
        case JsonKind::Object:
            return Object(AsObject()->DeepCopy());
        case JsonKind::Array:
            return Array(AsArray()->DeepCopy());
        default:
            return *this;
    }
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

std::size_t JsonObjectNode::IndexOf(std::string_view key) const {
    if (members_.size() < IndexThreshold) {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].first == key) return i;
        }
        return members_.size();
    }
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

JsonValue* JsonObjectNode::Find(std::string_view key) {
    const auto i = IndexOf(key);
    return i == members_.size() ? nullptr : &members_[i].second;
}

void JsonObjectNode::Append(std::string key, JsonValue value) {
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
    index_.clear();
    return true;
}

std::shared_ptr<JsonObjectNode> JsonObjectNode::DeepCopy() const {
    auto copy = std::make_shared<JsonObjectNode>();
    copy->members_.reserve(members_.size());
    for (const auto& [key, value] : members_) copy->members_.emplace_back(key, value.DeepCopy());
    return copy;
}

std::shared_ptr<JsonArrayNode> JsonArrayNode::DeepCopy() const {
    auto copy = std::make_shared<JsonArrayNode>();
    copy->elements_.reserve(elements_.size());
    for (const auto& element : elements_) copy->elements_.push_back(element.DeepCopy());
    return copy;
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
