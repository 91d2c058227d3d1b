/*
 * Converts between moments in UTC and the device's calendar time through the C library. The
 * current moment comes from the clock in the process slot, so a clock installed there also drives
 * LocalNow. Both conversions send whole seconds through a std::tm, which has no smaller field, and
 * add the fraction of a second back afterwards.
 */
#include "platform_if/time/WallClock.h"

#include "platform_if/runtime/Exceptions.h"

#include <cerrno>
#include <ctime>

namespace Norvale::Platform {
namespace {

class SystemWallClock final : public IWallClock {
  public:
    UtcTime Now() const override { return std::chrono::system_clock::now(); }
};

using Seconds = std::chrono::seconds;

// Floors rather than truncates, so times before 1970 break down properly: one second before the
// epoch is day -1 at 23:59:59, not day 0 with a negative time.
std::tm BrokenDown(LocalDateTime local) {
    const auto seconds = std::chrono::floor<Seconds>(local);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(days);
    const std::chrono::hh_mm_ss time(seconds - days);
    std::tm fields{};
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_hour = static_cast<int>(time.hours().count());
    fields.tm_min = static_cast<int>(time.minutes().count());
    fields.tm_sec = static_cast<int>(time.seconds().count());
    fields.tm_wday = static_cast<int>(std::chrono::weekday(days).c_encoding());
    fields.tm_yday =
        static_cast<int>((days - std::chrono::local_days(date.year() / 1 / 1)).count());
    // A negative flag makes mktime work out by itself whether daylight saving applies on that
    // date.
    fields.tm_isdst = -1;
    return fields;
}

}  // namespace

System::ProcessSlot<IWallClock>& WallClockSlot() {
    static System::ProcessSlot<IWallClock> slot("Norvale::Platform::WallClock",
                                                std::make_shared<SystemWallClock>());
    return slot;
}

UtcTime UtcNow() {
    const auto clock = WallClockSlot().Current();
    return clock ? clock->Now() : std::chrono::system_clock::now();
}

LocalDateTime LocalNow() {
    return ToLocalTime(UtcNow());
}

LocalDateTime ToLocalTime(UtcTime moment) {
    // With floor the remainder is never negative: 0.25 s before the epoch becomes second -1 plus
    // 0.75 s.
    const auto seconds = std::chrono::floor<Seconds>(moment);
    const std::time_t whole = std::chrono::system_clock::to_time_t(seconds);
    std::tm fields{};
    if (!localtime_r(&whole, &fields)) {
        throw System::ArgumentOutOfRangeException("moment", "The moment has no local time.");
    }
    // tm counts years from 1900 and months from 0, so 124 and 0 stand for January 2024.
    const std::chrono::year_month_day date(
        std::chrono::year(fields.tm_year + 1900),
        std::chrono::month(static_cast<unsigned>(fields.tm_mon + 1)),
        std::chrono::day(static_cast<unsigned>(fields.tm_mday)));
    const auto day = std::chrono::local_days(date);
    return LocalDateTime(day.time_since_epoch()) + std::chrono::hours(fields.tm_hour) +
           std::chrono::minutes(fields.tm_min) + Seconds(fields.tm_sec) + (moment - seconds);
}

UtcTime ToUniversalTime(LocalDateTime local) {
    const auto seconds = std::chrono::floor<Seconds>(local);
    std::tm fields = BrokenDown(local);
    // mktime returns -1 on failure but also for the valid second just before the epoch; errno
    // tells them apart, and must be cleared first because an earlier call may have left it set.
    errno = 0;
    const std::time_t whole = std::mktime(&fields);
    if (whole == static_cast<std::time_t>(-1) && errno != 0) {
        throw System::ArgumentOutOfRangeException("local", "The local time has no universal time.");
    }
    return std::chrono::system_clock::from_time_t(whole) + (local - seconds);
}

std::int64_t ToUnixMilliseconds(UtcTime moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

std::string FormatLocalTime(LocalDateTime local, const char* strftimeFormat) {
    std::tm fields = BrokenDown(local);
    char text[128];
    // strftime returns 0 when the result and its terminator don't fit the buffer, so an overlong
    // text comes back empty, not cut.
    const auto length = std::strftime(text, sizeof text, strftimeFormat, &fields);
    return std::string(text, length);
}

}  // namespace Norvale::Platform
