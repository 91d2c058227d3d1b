/*
 * Makes a due date by adding a span to the device's local time. The four float factories go
 * through RoundedSpan, which scales, checks and then rounds; the constructor itself takes its
 * interval unchecked.
 */
#include "platform/notifications/Date.h"

#include "platform_if/runtime/Exceptions.h"

#include <cmath>

namespace Norvale::LocalNotifications {
namespace {

// Half the range of the clock's nanoseconds, so that now plus the span still fits.
constexpr double MaxMilliseconds = 4.6e12;

TimeSpan RoundedSpan(float count, double millisecondsPerUnit) {
    const double milliseconds = static_cast<double>(count) * millisecondsPerUnit;
    // Written as a negated "within the limit" test because comparisons with NaN are false, so NaN
    // is refused along with infinities and oversized spans. It must come before llround, whose
    // result is unspecified for values that do not fit.
    if (!(std::abs(milliseconds) <= MaxMilliseconds)) {
        throw System::ArgumentOutOfRangeException("value",
                                                  "The span is not a finite time that a "
                                                  "date can hold.");
    }
    return std::chrono::milliseconds(std::llround(milliseconds));
}

}  // namespace

// The clock is read once, here; the date does not move when time passes afterwards.
Date::Date(TimeSpan interval) : _launchTime(Platform::LocalNow() + interval) {}

Date Date::FromSeconds(float seconds) {
    return Date(RoundedSpan(seconds, 1e3));
}

Date Date::FromMinutes(float minutes) {
    return Date(RoundedSpan(minutes, 60e3));
}

Date Date::FromHours(float hours) {
    return Date(RoundedSpan(hours, 3600e3));
}

Date Date::FromDays(float days) {
    return Date(RoundedSpan(days, 86400e3));
}

}  // namespace Norvale::LocalNotifications
