#pragma once
// A calendar date and time in ticks of 100 ns since 0001-01-01 00:00:00, with its kind: UTC,
// local (the device's zone) or unspecified. Unlike a std::chrono time point it holds
// 0001-01-01 (MinValue) and keeps the kind that stored round-trip texts carry.
//
//   DateTime start(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc);
//   DateTime end = start + TimeSpan::FromMinutes(90);
//   (end - start).Minutes();                       // 30
//   DateTime::FromTimePoint(clock.now()).Kind();   // Utc
//
// Comparison and subtraction look at the ticks only, never at the kind.

#include "platform_if/runtime/TimeSpan.h"

#include <chrono>
#include <compare>
#include <cstdint>

namespace System {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
  public:
    // 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    // 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException ("ticks") outside 0 to MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeException for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // 1970-01-01 00:00:00 of the given kind.
    static DateTime UnixEpoch(DateTimeKind kind = DateTimeKind::Unspecified) {
        return DateTime(UnixEpochTicks, kind);
    }
    // A UTC date, truncated toward the past to whole ticks.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point moment);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The same ticks, read as a UTC moment; the kind is not looked at.
    std::chrono::system_clock::time_point ToTimePoint() const;
    // The same ticks with another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    // Each throws ArgumentOutOfRangeException when the result leaves 0001 to 9999.
    DateTime Add(TimeSpan span) const;
    DateTime AddMilliseconds(std::int64_t milliseconds) const {
        return Add(TimeSpan::FromMilliseconds(milliseconds));
    }
    DateTime AddDays(std::int64_t days) const { return Add(TimeSpan::FromDays(days)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

  private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace System
