#pragma once
// Typed JSON views from sequences, element by element with the views' own Add rules.
//
//   ToJsonArray(std::vector<int>{1, 2}).ToString();                        // [1,2]
//   ToJsonObject(std::vector<std::pair<std::string, int>>{{"x", 1}}).ToString();   // {"x":1}

#include "core/json/JsonArray.h"
#include "core/json/JsonObject.h"

#include <ranges>
#include <string>
#include <utility>

namespace Norvale::Json::Extensions {

template <std::ranges::input_range Range>
JsonArray<std::ranges::range_value_t<Range>> ToJsonArray(Range&& source) {
    auto array = JsonArray<std::ranges::range_value_t<Range>>::Create();
    for (const auto& item : source) array.Add(item);
    return array;
}

// Throws DuplicatedKeyInJsonObjectException at the second pair of one key; the partly built
// object is not returned.
template <std::ranges::input_range Range>
JsonObject ToJsonObject(Range&& source) {
    auto object = JsonObject::Create();
    for (const auto& [key, value] : source) object.Add(std::string(key), value);
    return object;
}

}  // namespace Norvale::Json::Extensions
