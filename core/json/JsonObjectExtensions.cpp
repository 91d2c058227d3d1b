/*
 * Turns a JSON object into plain collections by walking its nodes recursively. ToPlain picks the
 * variant alternative from the value's kind and calls back into ToDictionary or ToList for
 * containers, so recursion goes as deep as the document nests.
 */
#include "core/json/JsonObjectExtensions.h"

namespace Norvale::Json::Extensions {

namespace {

// Declared ahead because ToPlain and the two container functions call each other.
PlainDictionary ToDictionary(const JsonObjectNode& node);

PlainList ToList(const JsonArrayNode& node);

PlainValue ToPlain(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonKind::Null:
            return {nullptr};
        case JsonKind::Boolean:
            return {value.AsBoolean()};
        case JsonKind::Integer:
            return {value.AsInteger()};
        case JsonKind::Unsigned:
            return {value.AsUnsigned()};
        case JsonKind::Float:
            return {value.AsFloat()};
        case JsonKind::String:
            return {value.AsString()};
        case JsonKind::Date:
            return {value.AsDate()};
        case JsonKind::Object:
            return {ToDictionary(*value.AsObject())};
        case JsonKind::Array:
            return {ToList(*value.AsArray())};
    }
    // Reached only for a kind outside the cases above, which then comes out as null.
    return {nullptr};
}

PlainDictionary ToDictionary(const JsonObjectNode& node) {
    PlainDictionary entries;
    entries.reserve(node.Size());
    for (const auto& [key, value] : node.Members()) entries.emplace_back(key, ToPlain(value));
    return entries;
}

PlainList ToList(const JsonArrayNode& node) {
    PlainList elements;
    elements.reserve(node.Size());
    for (const auto& element : node.Elements()) elements.push_back(ToPlain(element));
    return elements;
}

}  // namespace

PlainDictionary ToDictionary(const JsonObject& json) {
    // Dereferencing the node selects the overload for JsonObjectNode; passing the view itself
    // would call this function again without end.
    return ToDictionary(*json.GetObjectNode());
}

}  // namespace Norvale::Json::Extensions
