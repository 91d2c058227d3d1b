/*
 * Writes and reads dates in a text form of fixed positions, shortens durations for display and
 * divides them. DeserializeTime works by position: Expect checks the separators, Digits reads the
 * numbers between them, and what follows the 27th character decides the kind of the date. Errors
 * of shape and of range both end in NotRecognised, so a caller has one exception type to handle
 * for malformed text.
 */
#include "app/shared/clock/DateUtils.h"

#include "core/json/IsoDateTime.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/time/WallClock.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace Norvale::Application::DateUtils {
namespace {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

// Callers pass the whole text, not the piece that failed, so the message quotes the full input.
[[noreturn]] void NotRecognised(std::string_view text) {
    throw System::FormatException("String '" + std::string(text) +
                                  "' was not recognized as a valid DateTime.");
}

// The digits at [at, at + count) of text as a number; fails the parse otherwise.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) NotRecognised(text);
    // At most seven digits are read per call, 9999999 at the largest, so the int cannot overflow.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') NotRecognised(text);
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void Expect(std::string_view text, std::size_t at, char expected) {
    if (at >= text.size() || text[at] != expected) NotRecognised(text);
}

}  // namespace

std::string SerializeTime(const DateTime& date) {
    return Json::FormatDate(date, Json::DateForm::RoundTrip);
}

DateTime DeserializeTime(std::string_view text) {
    if (text.empty()) return DateTime::MinValue();
    // yyyy-MM-ddTHH:mm:ss.fffffff, then Z, +hh:mm, -hh:mm or nothing.
    constexpr std::size_t DateAndTimeLength = 27;
    Expect(text, 4, '-');
    Expect(text, 7, '-');
    Expect(text, 10, 'T');
    Expect(text, 13, ':');
    Expect(text, 16, ':');
    Expect(text, 19, '.');
    DateTime date;
    try {
        // The seven fractional digits count units of 100 ns, which are ticks: .5000000 adds
        // 5,000,000 ticks, half a second.
        date = DateTime(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2),
                        Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2))
                   .Add(TimeSpan(Digits(text, 20, 7)));
    } catch (const System::ArgumentOutOfRangeException&) {
        // Digits lets a month 13 through; the range error that DateTime raises for it becomes a
        // format error here.
        NotRecognised(text);
    }
    // Reading seven digits from position 20 has proved that there are at least 27 characters, so
    // substr cannot throw.
    const std::string_view kind = text.substr(DateAndTimeLength);
    if (kind.empty()) return date;
    if (kind == "Z") return date.WithKind(DateTimeKind::Utc);
    if (kind.size() != 6 || (kind[0] != '+' && kind[0] != '-') || kind[3] != ':') {
        NotRecognised(text);
    }
    const int hours = Digits(text, DateAndTimeLength + 1, 2);
    const int minutes = Digits(text, DateAndTimeLength + 4, 2);
    if (hours > 14 || minutes > 59) NotRecognised(text);
    const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + minutes);
    try {
        // An offset of +02:00 means the written time is ahead of UTC, so it is taken away:
        // 12:00+02:00 is 10:00 UTC.
        const DateTime utc = kind[0] == '+' ? date - offset : date + offset;
        const auto local = Platform::ToLocalTime(utc.ToTimePoint());
        // Floor rounds downward for dates before 1970 too, where the count is negative.
        const auto sinceEpoch =
            std::chrono::floor<TimeSpan::Duration>(local.time_since_epoch()).count();
        return DateTime(DateTime::UnixEpochTicks + sinceEpoch, DateTimeKind::Local);
    } catch (const System::ArgumentOutOfRangeException&) {
        // Reached when the offset pushes a date at the edge of the range out of it, such as the
        // first midnight of year 1 with +02:00.
        NotRecognised(text);
    }
}

DateTime DeserializeTime(const Functional::Maybe::Maybe<std::string>& text) {
    if (!text.HasValue())
        throw System::ArgumentNullException("s",
                                            "String reference not set to an instance of a String.");
    return DeserializeTime(std::string_view(text.Value()));
}

std::string Prettify(TimeSpan duration) {
    // Smaller units are dropped, not rounded: 1 day, 2 hours and 59 minutes still gives "1d 2h".
    if (duration.Days() > 0) return fmt::format("{}d {}h", duration.Days(), duration.Hours());
    if (duration.Hours() > 0) return fmt::format("{}h {}m", duration.Hours(), duration.Minutes());
    return fmt::format("{}m {}s", duration.Minutes(), duration.Seconds());
}

std::int64_t Divide(TimeSpan a, TimeSpan b) {
    if (b.Ticks() == 0)
        throw System::ArgumentOutOfRangeException("b", "Cannot divide by a zero time span.");
    // The lowest 64-bit value divided by -1 is one more than the highest, and in C++ that overflow
    // is undefined, so it is refused before the division.
    if (b.Ticks() == -1 && a.Ticks() == std::numeric_limits<std::int64_t>::min()) {
        throw System::ArgumentOutOfRangeException("b", "The quotient does not fit in 64 bits.");
    }
    return a.Ticks() / b.Ticks();
}

}  // namespace Norvale::Application::DateUtils
