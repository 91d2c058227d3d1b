#pragma once
// The moment a local notification is due: the device's local time when the Date is made, plus a
// span. Spans given as a float count of a unit are rounded to whole milliseconds, halves away
// from zero; a span that is not finite or beyond about 146 years throws
// System::ArgumentOutOfRangeException.
//
//   auto date = Date::FromMinutes(6);          // six minutes from now, local time
//   Norvale::Platform::ToUniversalTime(date.Value());

#include "platform_if/time/WallClock.h"

#include <chrono>

namespace Norvale::LocalNotifications {

using TimeSpan = std::chrono::system_clock::duration;

class Date {
  public:
    explicit Date(TimeSpan interval);

    static Date FromSeconds(float seconds);
    static Date FromMinutes(float minutes);
    static Date FromHours(float hours);
    static Date FromDays(float days);
    static Date FromCustom(TimeSpan customTime) { return Date(customTime); }

    Platform::LocalDateTime Value() const { return _launchTime; }

  private:
    Platform::LocalDateTime _launchTime;
};

}  // namespace Norvale::LocalNotifications
