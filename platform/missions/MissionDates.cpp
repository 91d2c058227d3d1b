#include "platform/missions/MissionDates.h"

#include <chrono>
#include <limits>

namespace Norvale::Platform::Missions::Infrastructure::MissionDates {
namespace {

using Clock = std::chrono::system_clock;
using Ticks = System::TimeSpan::Duration;

// The JSON layer's dates in ticks since 1970, floored and ceiled so each stays inside.
constexpr std::int64_t MinTicks =
    std::chrono::ceil<Ticks>(Clock::duration(std::numeric_limits<Clock::rep>::min())).count();
constexpr std::int64_t MaxTicks =
    std::chrono::floor<Ticks>(Clock::duration(std::numeric_limits<Clock::rep>::max())).count();

}  // namespace

std::optional<System::DateTime> FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t perMillisecond = System::TimeSpan::TicksPerMillisecond;
    if (milliseconds < MinTicks / perMillisecond || milliseconds > MaxTicks / perMillisecond) {
        return std::nullopt;
    }
    return System::DateTime(System::DateTime::UnixEpochTicks + milliseconds * perMillisecond,
                            System::DateTimeKind::Utc);
}

std::optional<Json::DateTime> ToJsonDate(const System::DateTime& date) {
    const std::int64_t sinceEpoch = date.Ticks() - System::DateTime::UnixEpochTicks;
    if (sinceEpoch < MinTicks || sinceEpoch > MaxTicks) return std::nullopt;
    return date.ToTimePoint();
}

System::DateTime FromJsonDate(Json::DateTime date) {
    return System::DateTime::FromTimePoint(date);
}

}  // namespace Norvale::Platform::Missions::Infrastructure::MissionDates
