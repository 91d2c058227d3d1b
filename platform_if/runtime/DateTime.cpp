/*
 * Converts between a tick count from 0001-01-01 and calendar fields or system clock moments. The
 * tick count is the only stored form of the date: constructors reduce their input to it, and year,
 * month and day are worked out again on each call.
 */
#include "platform_if/runtime/DateTime.h"

#include "platform_if/runtime/Exceptions.h"

namespace System {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Day 0 is 0001-01-01.
constexpr sys_days FirstDay = sys_days(std::chrono::year(1) / 1 / 1);

// Ticks are never negative, so the division drops the time of day and leaves whole days since day
// 0.
year_month_day CalendarDate(std::int64_t ticks) {
    return year_month_day(FirstDay + days(ticks / TimeSpan::TicksPerDay));
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentOutOfRangeException("ticks");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                              std::chrono::day(day)};
    // The calendar check refuses days such as 2023-02-29, but chrono also accepts years outside 1
    // to 9999, so those are tested separately.
    if (year < 1 || year > 9999 || !date.ok()) throw ArgumentOutOfRangeException("day");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException("hour");
    }
    // For 1970-01-01 the difference is 719162 days, which gives UnixEpochTicks.
    ticks_ = (sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay +
             hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point moment) {
    // Floor rounds moments before 1970 to the earlier tick: 50 ns before the epoch becomes tick
    // -1, where a plain cast would give 0.
    const auto sinceEpoch = std::chrono::floor<TimeSpan::Duration>(moment.time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::Date() const {
    // The remainder is the time since midnight.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            TimeSpan::Duration(ticks_ - UnixEpochTicks)));
}

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t ticks = ticks_ + span.Ticks();
    if (span.Ticks() > MaxTicks - ticks_ || ticks < 0) throw ArgumentOutOfRangeException("value");
    return DateTime(ticks, kind_);
}

}  // namespace System
