#pragma once
// A JsonObject as general collections: nested dictionaries and lists of plain values, detached
// from the document.
//
//   auto values = ToDictionary(JsonObject::FromJson(R"({"a":1,"b":{"c":[1]}})"));
//   std::get<std::int64_t>(values[0].second.Value);   // 1

#include "core/json/JsonObject.h"
#include "core/json/JsonValue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Norvale::Json::Extensions {

struct PlainValue;

// Entries in the document's member order.
using PlainDictionary = std::vector<std::pair<std::string, PlainValue>>;
using PlainList = std::vector<PlainValue>;

struct PlainValue {
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, DateTime,
                 PlainDictionary, PlainList>
        Value;
};

PlainDictionary ToDictionary(const JsonObject& json);

}  // namespace Norvale::Json::Extensions
