/*
 * Checks the date text format, the duration helpers and the calendar types beneath them against
 * fixed values. Tests that involve local time install their own time zone first, so the expected
 * offsets do not depend on the machine that runs them. Date equality compares the calendar value
 * and not the kind, which is why kinds get assertions of their own. The last test covers DateTime
 * and TimeSpan directly, since the helpers rest on their tick arithmetic and range checks.
 */
#include "app/shared/clock/DateUtils.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace Norvale::Application {
namespace {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

TEST(DateUtilsTest, DatesRoundTripWithTheirKind) {
    // POSIX zone strings count the offset westwards, so "-2" puts the local time two hours ahead
    // of UTC, written as +02:00.
    Norvale::Testing::ScopedTimeZone zone("XET-2");
    // A tick is 100 ns, so 1234567 ticks are 0.1234567 s and fill all seven fractional digits. No
    // kind is given, so the unmodified value is written without a suffix.
    const DateTime moment = DateTime(2026, 6, 1, 10, 5, 7) + TimeSpan(1234567);
    const std::tuple<DateTime, const char*> cases[] = {
        {moment.WithKind(DateTimeKind::Utc), "2026-06-01T10:05:07.1234567Z"},
        {moment.WithKind(DateTimeKind::Local), "2026-06-01T10:05:07.1234567+02:00"},
        {moment, "2026-06-01T10:05:07.1234567"},
        {DateTime::MinValue(), "0001-01-01T00:00:00.0000000"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(DateUtils::SerializeTime(date), text);
        const DateTime back = DateUtils::DeserializeTime(std::string_view(text));
        EXPECT_EQ(back, date) << text;
        EXPECT_EQ(back.Kind(), date.Kind()) << text;
    }
}

TEST(DateUtilsTest, AnOffsetIsReadAsTheDevicesLocalTime) {
    Norvale::Testing::ScopedTimeZone zone("XET-2");
    // 10:00 at -03:00 is 13:00 UTC, which is 15:00 in the test's zone.
    const DateTime read =
        DateUtils::DeserializeTime(std::string_view("2026-06-01T10:00:00.0000000-03:00"));
    EXPECT_EQ(read, DateTime(2026, 6, 1, 15, 0, 0));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
}

TEST(DateUtilsTest, TheEmptyTextIsTheSmallestDateAndOtherFormsFail) {
    EXPECT_EQ(DateUtils::DeserializeTime(std::string_view("")), DateTime::MinValue());
    // The rejected texts cover a missing time or fraction, too few fractional digits, month 13, 30
    // February, a one-digit offset hour, trailing text, hour 24, a non-digit in the year and an
    // offset of 15 hours.
    for (const char* bad : {"2026-06-01", "2026-06-01T10:00:00Z", "2026-06-01T10:00:00.000Z",
                            "2026-13-01T10:00:00.0000000Z", "2026-02-30T10:00:00.0000000",
                            "2026-06-01T10:00:00.0000000+2:00", "2026-06-01T10:00:00.0000000ZZ",
                            "2026-06-01T24:00:00.0000000", "x026-06-01T10:00:00.0000000",
                            "2026-06-01T10:00:00.0000000+15:00"}) {
        EXPECT_THROW(DateUtils::DeserializeTime(std::string_view(bad)), System::FormatException)
            << bad;
    }
    // An absent value is kept apart from the empty text: it throws the null-argument error instead
    // of giving the smallest date.
    EXPECT_THROW(DateUtils::DeserializeTime(Functional::Maybe::Maybe<std::string>()),
                 System::ArgumentNullException);
}

TEST(DateUtilsTest, PrettifyShowsTheTwoLargestComponents) {
    // Smaller parts are cut off, not rounded: 61 min 5 s gives "1h 1m". Minutes and seconds are
    // the lowest pair, so 59 s and zero still show a minutes part.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3), "1d 2h"},
        {TimeSpan::FromSeconds(59), "0m 59s"},
        {TimeSpan::FromHours(2), "2h 0m"},
        {TimeSpan::FromDays(3), "3d 0h"},
        {TimeSpan::FromMinutes(61) + TimeSpan::FromSeconds(5), "1h 1m"},
        {TimeSpan::Zero(), "0m 0s"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(DateUtils::Prettify(span), text);
}

TEST(DateUtilsTest, DivideCountsWholeFits) {
    EXPECT_EQ(DateUtils::Divide(TimeSpan::FromMinutes(90), TimeSpan::FromMinutes(30)), 3);
    EXPECT_EQ(DateUtils::Divide(TimeSpan::FromMinutes(89), TimeSpan::FromMinutes(30)), 2);
    // The quotient is cut towards zero: -89 / 30 is about -2.97 and gives -2, where rounding down
    // would give -3.
    EXPECT_EQ(DateUtils::Divide(-TimeSpan::FromMinutes(89), TimeSpan::FromMinutes(30)), -2);
    EXPECT_THROW(DateUtils::Divide(TimeSpan::FromMinutes(1), TimeSpan::Zero()),
                 System::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, CalendarFieldsTicksAndLimits) {
    // Two seconds before the end of a leap day, so adding 2 s has to carry through every field
    // into March.
    const DateTime date(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.Hour(), 23);
    EXPECT_EQ((date + TimeSpan::FromSeconds(2)).Month(), 3);
    EXPECT_EQ(date.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(date.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), DateTime(1970, 1, 1).Ticks());
    // 9,999,999 ticks are one short of a full second, making this the last tick of year 9999; one
    // more must throw.
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59) + TimeSpan(9'999'999));
    EXPECT_EQ(
        DateTime::FromTimePoint(std::chrono::system_clock::time_point(std::chrono::hours(25))),
        DateTime(1970, 1, 2, 1, 0, 0));
    EXPECT_EQ(DateTime(1970, 1, 2).ToTimePoint().time_since_epoch(), std::chrono::hours(24));
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), System::ArgumentOutOfRangeException);
    // The sum is 1 day, 1 hour, 1 second and 500 ms; once negated, every non-zero component
    // carries the minus sign.
    const TimeSpan span = -(TimeSpan::FromHours(25) + TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Seconds(), -1);
    EXPECT_EQ(span.Milliseconds(), -500);
    EXPECT_EQ(TimeSpan(std::chrono::milliseconds(3)).Ticks(), 30'000);
}

}  // namespace
}  // namespace Norvale::Application
