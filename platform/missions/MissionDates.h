#pragma once
// Mission start times between the wire's milliseconds and the model's UTC DateTime. A start time
// outside the years 1 to 9999 is refused rather than wrapped.

#include "platform_if/runtime/DateTime.h"

#include <cstdint>
#include <optional>

namespace Norvale::Platform::Missions::Infrastructure::MissionDates {

// 1970-01-01 00:00:00 UTC plus `milliseconds`; nullopt outside the years 1 to 9999.
std::optional<System::DateTime> FromUnixMilliseconds(std::int64_t milliseconds);

}  // namespace Norvale::Platform::Missions::Infrastructure::MissionDates
