/*
 * Turns a Unix millisecond count into DateTime ticks, with the range check ahead of the
 * arithmetic.
 */
#include "platform/missions/MissionDates.h"

namespace Norvale::Platform::Missions::Infrastructure::MissionDates {

std::optional<System::DateTime> FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t perMillisecond = System::TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t earliest = -System::DateTime::UnixEpochTicks / perMillisecond;
    constexpr std::int64_t latest =
        (System::DateTime::MaxTicks - System::DateTime::UnixEpochTicks) / perMillisecond;
    // The bounds are in milliseconds so that the test can precede the multiplication: the largest
    // 64-bit count is refused here, where multiplying it first would overflow.
    if (milliseconds < earliest || milliseconds > latest) return std::nullopt;
    return System::DateTime(System::DateTime::UnixEpochTicks + milliseconds * perMillisecond,
                            System::DateTimeKind::Utc);
}

}  // namespace Norvale::Platform::Missions::Infrastructure::MissionDates
