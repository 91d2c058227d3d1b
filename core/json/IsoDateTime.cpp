/*
 * Converts dates and time spans between tick counts and text. Both parsers walk their text once,
 * left to right, through a small scanner whose calls return false on a mismatch, upon which the
 * parser gives Nothing. Fields are range-checked before they are combined into ticks, and leftover
 * text is refused. The formatters go the other way by dividing ticks, and a local date also asks
 * the platform for its zone offset. Parsed dates are always UTC, so the kind of a written local
 * date is not kept.
 */
#include "core/json/IsoDateTime.h"

#include "platform_if/time/WallClock.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Norvale::Json {

namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
namespace chrono = std::chrono;

constexpr std::int64_t TicksPerSecond = System::TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerDay = System::TimeSpan::TicksPerDay;

// A cursor over text that reads fixed-width digit groups.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
    bool Accept(char c) {
        // Peek gives '\0' at the end, so the AtEnd test keeps a search for '\0' from stepping past
        // the text.
        if (Peek() != c || AtEnd()) return false;
        ++position_;
        return true;
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Exactly `width` digits.
    bool Digits(int width, int& out) {
        int value = 0;
        for (int i = 0; i < width; ++i) {
            // A failed read leaves out untouched but keeps the digits already consumed, so callers
            // must give up rather than try another form from here.
            if (AtEnd() || !IsDigit(text_[position_])) return false;
            value = value * 10 + (text_[position_++] - '0');
        }
        out = value;
        return true;
    }

    // One or more digits into a non-negative 64-bit value; false on overflow.
    bool Number(std::int64_t& out) {
        if (AtEnd() || !IsDigit(Peek())) return false;
        std::int64_t value = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            const int digit = text_[position_++] - '0';
            // Tests before multiplying, since signed overflow is undefined: value * 10 + digit
            // fits exactly when value is at most (max - digit) / 10.
            if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return false;
            value = value * 10 + digit;
        }
        out = value;
        return true;
    }

    // One or more digits after the point, as ticks (the first seven count; the rest truncate).
    bool Fraction(std::int64_t& ticks) {
        if (AtEnd() || !IsDigit(Peek())) return false;
        std::int64_t value = 0;
        int digits = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            const int digit = text_[position_++] - '0';
            // Digits after the seventh are still consumed, so that the scanner ends up on whatever
            // follows the fraction.
            if (digits < 7) {
                value = value * 10 + digit;
                ++digits;
            }
        }
        // Pads to seven places: "25" becomes 2500000 ticks, a quarter of a second.
        for (; digits < 7; ++digits) value *= 10;
        ticks = value;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// How far the device's zone is ahead of UTC at the local date `date`.
System::TimeSpan LocalOffset(const DateTime& date) {
    // The ticks are counted from the Unix epoch and taken as local clock time, whatever kind the
    // date carries.
    const Platform::LocalDateTime local(chrono::duration_cast<Platform::LocalDateTime::duration>(
        System::TimeSpan::Duration(date.Ticks() - DateTime::UnixEpochTicks)));
    // Local minus UTC, so zones ahead of UTC give a positive offset.
    return date - DateTime::FromTimePoint(Platform::ToUniversalTime(local));
}

}  // namespace

std::string FormatDate(const DateTime& value, DateForm form) {
    // Ticks within the current second, from 0 to 9999999, which is why seven digits are printed
    // below.
    const auto fraction = value.Ticks() % TicksPerSecond;
    std::array<char, 48> buffer{};
    int length =
        std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(),
                      value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second());
    std::string text(buffer.data(), static_cast<std::size_t>(length));
    if (form == DateForm::RoundTrip || fraction != 0) {
        length = std::snprintf(buffer.data(), buffer.size(), ".%07lld",
                               static_cast<long long>(fraction));
        std::string digits(buffer.data(), static_cast<std::size_t>(length));
        // ".2500000" becomes ".25". The Iso form gets here only with a non-zero fraction, so at
        // least one digit stays after the point.
        if (form == DateForm::Iso) digits.erase(digits.find_last_not_of('0') + 1);
        text += digits;
    }
    switch (value.Kind()) {
        case System::DateTimeKind::Utc:
            text += 'Z';
            break;
        case System::DateTimeKind::Local: {
            const auto offset = LocalOffset(value);
            // The magnitude is split without its sign: an offset of -90 minutes gives 1 and 30,
            // printed as "-01:30".
            const long long minutes = std::llabs(offset.Ticks() / System::TimeSpan::TicksPerMinute);
            length = std::snprintf(buffer.data(), buffer.size(), "%c%02lld:%02lld",
                                   offset < System::TimeSpan::Zero() ? '-' : '+', minutes / 60,
                                   minutes % 60);
            text.append(buffer.data(), static_cast<std::size_t>(length));
            break;
        }
        case System::DateTimeKind::Unspecified:
            break;
    }
    return text;
}

Maybe<DateTime> ParseDate(std::string_view text) {
    Scanner scan(text);
    // The time fields start at zero, so a date without a time means midnight and a time without
    // seconds means the full minute.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!scan.Digits(4, year) || !scan.Accept('-') || !scan.Digits(2, month) || !scan.Accept('-') ||
        !scan.Digits(2, day)) {
        return Nothing;
    }
    const chrono::year_month_day date{chrono::year(year),
                                      chrono::month(static_cast<unsigned>(month)),
                                      chrono::day(static_cast<unsigned>(day))};
    // ok() refuses dates such as 30 February or month 13. Year 0 needs its own test because chrono
    // accepts it, while DateTime begins at year 1.
    if (year == 0 || !date.ok()) return Nothing;

    std::int64_t offsetSeconds = 0;
    if (scan.Accept('T') || scan.Accept('t') || scan.Accept(' ')) {
        if (!scan.Digits(2, hour) || !scan.Accept(':') || !scan.Digits(2, minute)) return Nothing;
        if (scan.Accept(':')) {
            if (!scan.Digits(2, second)) return Nothing;
            if (scan.Accept('.') && !scan.Fraction(fraction)) return Nothing;
        }
        // Second 60 is refused too, so leap seconds do not parse.
        if (hour > 23 || minute > 59 || second > 59) return Nothing;
        // Z needs no work beyond being consumed, as the offset is already zero.
        if (scan.Accept('Z') || scan.Accept('z')) {
        } else if (scan.Peek() == '+' || scan.Peek() == '-') {
            const bool negative = scan.Peek() == '-';
            scan.Accept(scan.Peek());
            int offsetHours = 0, offsetMinutes = 0;
            if (!scan.Digits(2, offsetHours)) return Nothing;
            // The result is ignored because the colon is optional: "+0200" and "+02:00" read
            // alike.
            scan.Accept(':');
            if (!scan.Digits(2, offsetMinutes) || offsetHours > 23 || offsetMinutes > 59) {
                return Nothing;
            }
            // The sign covers hours and minutes together: "-01:30" gives -5400 seconds.
            offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (negative ? -1 : 1);
        }
    }
    if (!scan.AtEnd()) return Nothing;

    // Days from 1970-01-01, negative for earlier dates.
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count();
    // The offset is subtracted to reach UTC: 12:00 at +02:00 is 43200 - 7200 = 36000 seconds,
    // which is 10:00.
    const std::int64_t ticks =
        DateTime::UnixEpochTicks + days * TicksPerDay +
        (hour * 3600 + minute * 60 + second - offsetSeconds) * TicksPerSecond + fraction;
    // A valid local date can still leave the range once shifted: 0001-01-01T00:00+01:00 falls an
    // hour before tick zero.
    if (ticks < 0 || ticks > DateTime::MaxTicks) return Nothing;
    return ToMaybe(DateTime(ticks, System::DateTimeKind::Utc));
}

std::string FormatTimeSpan(std::int64_t ticks) {
    std::string text;
    // The magnitude as unsigned: the most negative tick count has no positive counterpart.
    std::uint64_t magnitude = static_cast<std::uint64_t>(ticks);
    if (ticks < 0) {
        text += '-';
        // Two's complement negation in unsigned arithmetic, which is defined for every input, the
        // minimum included.
        magnitude = ~magnitude + 1;
    }
    const std::uint64_t days = magnitude / TicksPerDay;
    // Evaluated left to right: first the ticks left after whole days, then the seconds in them.
    // 900000000 ticks give 90 seconds, printed as 00:01:30.
    const std::uint64_t seconds = magnitude % TicksPerDay / TicksPerSecond;
    const std::uint64_t fraction = magnitude % TicksPerSecond;
    std::array<char, 64> buffer{};
    if (days != 0) text += std::to_string(days) + '.';
    int length = std::snprintf(buffer.data(), buffer.size(), "%02llu:%02llu:%02llu",
                               static_cast<unsigned long long>(seconds / 3600),
                               static_cast<unsigned long long>(seconds / 60 % 60),
                               static_cast<unsigned long long>(seconds % 60));
    text.append(buffer.data(), static_cast<std::size_t>(length));
    if (fraction != 0) {
        length = std::snprintf(buffer.data(), buffer.size(), ".%07llu",
                               static_cast<unsigned long long>(fraction));
        text.append(buffer.data(), static_cast<std::size_t>(length));
    }
    return text;
}

Maybe<std::int64_t> ParseTimeSpan(std::string_view text) {
    Scanner scan(text);
    const bool negative = scan.Accept('-');
    std::int64_t first = 0;
    // The first number may be days or hours; the character after it decides which.
    if (!scan.Number(first)) return Nothing;
    std::int64_t days = 0;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    // A number on its own counts days, so "2" is 48 hours.
    if (scan.AtEnd()) {
        days = first;
    } else {
        // "1.06:00" is one day and six hours, and the hour after the point needs two digits.
        // Without a point the number is the hour, so "6:00" is accepted with one digit.
        if (scan.Accept('.')) {
            days = first;
            if (!scan.Digits(2, hour)) return Nothing;
        } else {
            // Checked while still 64 bits wide, so that the narrowing to int cannot lose anything.
            if (first > 23) return Nothing;
            hour = static_cast<int>(first);
        }
        if (!scan.Accept(':') || !scan.Digits(2, minute)) return Nothing;
        if (scan.Accept(':')) {
            if (!scan.Digits(2, second)) return Nothing;
            if (scan.Accept('.') && !scan.Fraction(fraction)) return Nothing;
        }
        if (hour > 23 || minute > 59 || second > 59 || !scan.AtEnd()) return Nothing;
    }
    // One day is held back from the largest whole count, which leaves room for the time of day, so
    // the sum below cannot overflow.
    constexpr std::int64_t maxDays = std::numeric_limits<std::int64_t>::max() / TicksPerDay - 1;
    if (days > maxDays) return Nothing;
    const std::int64_t ticks =
        days * TicksPerDay + (hour * 3600 + minute * 60 + second) * TicksPerSecond + fraction;
    // The minus applies to the whole span: "-1.06:00" is minus thirty hours, not minus one day
    // plus six.
    return ToMaybe(negative ? -ticks : ticks);
}

}  // namespace Norvale::Json
