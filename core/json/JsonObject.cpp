/*
 * Implements the parts of the object view that need no template, plus the helpers its header
 * templates call. Reading goes from Member, which finds the stored value, through Decode inside
 * ReadMember, which turns conversion failures into errors naming the key. Adding goes through
 * Embeddable or ObjectFromTree before the node is touched, so a failure there leaves the node as
 * it was.
 */
#include "core/json/JsonObject.h"

#include "core/json/JsonErrors.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonText.h"

namespace Norvale::Json {

namespace Detail {

// The copy is taken before the receiver gets its new member, so it shows the receiver's earlier
// state and the tree stays finite.
JsonValue Embeddable(JsonValue container, const void* receiver) {
    // The reader's rule: a node that would end up inside itself is embedded as a copy.
    if (Reaches(container, receiver)) return container.DeepCopy();
    return container;
}

JsonValue ObjectFromTree(JsonTree tree) {
    if (!tree.is_object()) {
        throw JsonSerializationException("Object serialized to " + std::string(tree.type_name()) +
                                         ". JsonObject instance expected.");
    }
    return FromTree(std::move(tree));
}

void ThrowDuplicatedKey(const std::string& key) {
    throw Errors::DuplicatedKeyInJsonObjectException(key);
}

void ThrowInvalidObjectType(std::string_view key) {
    throw Errors::InvalidObjectTypeException(std::string(key));
}

// JsonReaderException is a sibling of the class caught here, not a subclass, so it passes through
// unchanged.
void ReadMember(std::string_view key, const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonSerializationException&) {
        ThrowInvalidObjectType(key);
    }
}

}  // namespace Detail

JsonObject::JsonObject() : node_(std::make_shared<JsonObjectNode>()) {}

JsonObject JsonObject::FromJson(std::string_view json) {
    return JsonObject(ParseText(json, RootKind::Object).AsObject());
}

JsonObject JsonObject::CreateFrom(std::shared_ptr<JsonObjectNode> node) {
    // Refused here because Add, Remove and the iterators dereference node_ without testing it.
    if (!node) throw System::ArgumentNullException("node");
    return JsonObject(std::move(node));
}

// GetLong has already refused what does not fit 64 bits, so only the upper half is lost:
// 2147483648 reads as -2147483648.
std::int32_t JsonObject::GetInt(std::string_view key) const {
    // Modular narrowing: the low 32 bits, sign included.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLong(key)));
}

float JsonObject::GetFloat(std::string_view key) const {
    return Detail::NarrowToFloat(GetObject<double>(key));
}

JsonObject JsonObject::GetJsonObject(std::string_view key) const {
    return GetObject<JsonObject>(key);
}

std::string JsonObject::ToString() const {
    return WriteText(JsonValue::Object(node_), DateForm::Iso);
}

const JsonValue& JsonObject::Member(std::string_view key) const {
    const JsonValue* member = node_->Find(key);
    if (member == nullptr) throw Errors::ObjectNotFoundException(std::string(key));
    return *member;
}

std::pair<std::string, JsonValue> JsonObject::MemberAccess::Read(const JsonObjectNode& node,
                                                                 std::size_t index) {
    const auto& [key, value] = node.Members()[index];
    return {key, value.DeepCopy()};
}

void Codec<JsonObject>::Write(JsonTree& tree, const JsonObject& value,
                              const WriteOptions& options) {
    tree = ToTree(JsonValue::Object(value.GetObjectNode()), options.Dates);
}

// GetJsonObject also ends here, and this copy is what keeps changes to its result out of the
// parent.
void Codec<JsonObject>::Read(const JsonValue& json, JsonObject& value, const ReadOptions&) {
    if (json.Kind() != JsonKind::Object) Detail::ThrowCannotConvert(json, "JsonObject");
    value = JsonObject::CreateFrom(json.AsObject()->DeepCopy());
}

}  // namespace Norvale::Json
