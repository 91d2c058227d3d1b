#pragma once
// The values the analytics SDKs take with an event or a user: a text, a switch, a whole number or
// a floating number, each keeping its kind, under a name, in the order given.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

using AnalyticsValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Engine
