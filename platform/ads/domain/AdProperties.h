#pragma once
// Extra properties of an advertising event or request: text keys in insertion order, each with a
// JSON value (text, number, boolean).

#include "core/collections/OrderedDictionary.h"
#include "core/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Norvale::XAds::Scripts {

using AdProperties = Collections::OrderedDictionary<std::string, Json::JsonTree>;

// One JSON object, one member per entry in the map's order ("{}" when empty).
std::string ToJsonText(const AdProperties& properties);

}  // namespace Norvale::XAds::Scripts
