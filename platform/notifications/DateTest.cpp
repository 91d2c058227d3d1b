/*
 * Checks how dates are made from spans and how the platform's clock functions convert between
 * local time and UTC. The tests fix the time zone, the wall clock or both, so that expected values
 * can be written as literal dates. DateTest covers the factories, their rounding and their
 * refusals; LocalTimeTest covers the conversions that schedulers rely on when they read a Date.
 */
#include "platform/notifications/Date.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/ScopedTimeZone.h"
#include "testing/ScopedWallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace Norvale::LocalNotifications {
namespace {

using namespace std::chrono_literals;
using Platform::LocalDateTime;
using Testing::UtcDate;

// A zone two hours east of UTC all year.
constexpr const char* TwoHoursEast = "XET-2";

// Builds a wall-clock time with no zone attached. Going through time_since_epoch() turns the sum
// into the LocalDateTime type whatever duration the sum has.
LocalDateTime LocalDate(int year, unsigned month, unsigned day, int hours, int minutes,
                        int seconds) {
    return LocalDateTime((std::chrono::local_days(std::chrono::year(year) / month / day) +
                          std::chrono::hours(hours) + std::chrono::minutes(minutes) +
                          std::chrono::seconds(seconds))
                             .time_since_epoch());
}

TEST(DateTest, IsTheLocalTimeOfItsMakingPlusTheSpan) {
    Testing::ScopedTimeZone zone(TwoHoursEast);
    Testing::ScopedWallClock clock(UtcDate(2026, 6, 1, 10, 0, 0));

    // The clock stands at 10:00 UTC, which is 12:00 in this zone, and 360 seconds make it 12:06.
    EXPECT_EQ(Date::FromSeconds(360).Value(), LocalDate(2026, 6, 1, 12, 6, 0));
    EXPECT_EQ(Date::FromDays(2).Value() - Platform::LocalNow(), 48h);
    EXPECT_EQ(Date(90min).Value(), LocalDate(2026, 6, 1, 13, 30, 0));
    // A negative span is accepted and gives a date in the past.
    EXPECT_EQ(Date::FromCustom(-1h).Value(), LocalDate(2026, 6, 1, 11, 0, 0));
}

TEST(DateTest, FactoriesRoundTheirUnitsToWholeMillisecondsHalvesAwayFromZero) {
    Testing::ScopedWallClock clock(UtcDate(2026, 1, 1, 0, 0, 0));
    // Taken once for all cases; the exact differences below rely on the factories reading the same
    // fixed time.
    const auto now = Platform::LocalNow();
    struct Case {
        Date (*Factory)(float);
        float Count;
        std::chrono::milliseconds Expected;
    };
    // The float's exact value, counted in double precision, decides: 0.0015f is 1.50000001 ms.
    const Case cases[] = {
        {&Date::FromSeconds, 1.5f, 1500ms},
        {&Date::FromSeconds, 0.0625f, 63ms},  // exactly 62.5 ms
        {&Date::FromSeconds, -0.0625f, -63ms},
        {&Date::FromSeconds, 0.1875f, 188ms},  // exactly 187.5 ms
        {&Date::FromSeconds, 0.0015f, 2ms},
        {&Date::FromSeconds, 0.0025f, 2ms},  // 2.49999994 ms
        {&Date::FromSeconds, 0.00048828125f, 0ms},
        {&Date::FromMinutes, 6.0f, 360000ms},
        {&Date::FromMinutes, 0.1f, 6000ms},  // 6000.00009 ms
        {&Date::FromMinutes, 1.0f / 1024, 59ms},
        {&Date::FromHours, 1.0f, 3600000ms},
        {&Date::FromHours, 1.0f / 2048, 1758ms},
        {&Date::FromDays, 0.5f, 43200000ms},
        {&Date::FromDays, 2.0f, 172800000ms},
        {&Date::FromDays, 7.0f, 604800000ms},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Factory(c.Count).Value() - now, c.Expected) << c.Count;
    }
}

TEST(DateTest, SpansThatNoDateHoldsAreRefused) {
    // 1e30 is a finite float, but that many days are about 8.6e37 ms, far beyond the limit of
    // 4.6e12. The negative count shows that the limit applies to the magnitude.
    for (const float count : {std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f}) {
        EXPECT_THROW(Date::FromDays(count), System::ArgumentOutOfRangeException) << count;
    }
}

TEST(LocalTimeTest, ConvertsThroughTheDevicesZone) {
    Testing::ScopedTimeZone zone(TwoHoursEast);
    const auto local = LocalDate(2026, 6, 1, 12, 6, 0) + 250ms;
    EXPECT_EQ(Platform::ToUniversalTime(local), UtcDate(2026, 6, 1, 10, 6, 0) + 250ms);
    // Two hours after 23:30 is 01:30, so the date has to move on as well.
    EXPECT_EQ(Platform::ToLocalTime(UtcDate(2026, 6, 1, 23, 30, 0)),
              LocalDate(2026, 6, 2, 1, 30, 0));
    // 1000.999 ms loses its fraction rather than being rounded up to 1001.
    EXPECT_EQ(Platform::ToUnixMilliseconds(UtcDate(1970, 1, 1, 0, 0, 1) + 999us), 1000);
    // Half a second before 1970 comes out as a negative count.
    EXPECT_EQ(Platform::ToUnixMilliseconds(UtcDate(1969, 12, 31, 23, 59, 59) + 500ms), -500);
    EXPECT_EQ(Platform::FormatLocalTime(local, "%m/%d/%Y %H:%M:%S"), "06/01/2026 12:06:00");
    // January to May 2026 have 151 days, so June 1 is day 152.
    EXPECT_EQ(Platform::FormatLocalTime(local, "%a %j"), "Mon 152");
}

TEST(LocalTimeTest, FollowsDaylightSavingRulesOfTheZone) {
    // A POSIX rule string: one hour east of UTC in winter and two in summer, from the last Sunday
    // of March to the last Sunday of October.
    Testing::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The same local noon is 11:00 UTC in January but 10:00 UTC in July, so the offset must come
    // from the date being converted, not from today's.
    EXPECT_EQ(Platform::ToUniversalTime(LocalDate(2026, 1, 15, 12, 0, 0)),
              UtcDate(2026, 1, 15, 11, 0, 0));
    EXPECT_EQ(Platform::ToUniversalTime(LocalDate(2026, 7, 15, 12, 0, 0)),
              UtcDate(2026, 7, 15, 10, 0, 0));
    EXPECT_EQ(Platform::ToLocalTime(UtcDate(2026, 7, 15, 10, 0, 0)),
              LocalDate(2026, 7, 15, 12, 0, 0));
}

}  // namespace
}  // namespace Norvale::LocalNotifications
