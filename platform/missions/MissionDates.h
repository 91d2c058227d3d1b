#pragma once
// Mission start times between the wire's milliseconds, the JSON layer's dates and the model's
// UTC DateTime. The JSON layer's dates reach from 1677 to 2262; a start time outside that range
// is refused rather than wrapped.

#include "core/json/JsonValue.h"
#include "platform_if/runtime/DateTime.h"

#include <cstdint>
#include <optional>

namespace Norvale::Platform::Missions::Infrastructure::MissionDates {

// 1970-01-01 00:00:00 UTC plus `milliseconds`; nullopt outside the JSON layer's range.
std::optional<System::DateTime> FromUnixMilliseconds(std::int64_t milliseconds);

// The same instant as the JSON layer's date; nullopt outside its range.
std::optional<Json::DateTime> ToJsonDate(const System::DateTime& date);

// A UTC DateTime of the same instant.
System::DateTime FromJsonDate(Json::DateTime date);

}  // namespace Norvale::Platform::Missions::Infrastructure::MissionDates
