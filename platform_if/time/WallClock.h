#pragma once
// The device's wall clock and its local time. Local time is the calendar time of the device's
// time zone (the TZ environment variable or the system's zone), converted through the C library:
// the standard library of this toolchain has no time-zone database.
//
//   auto due = Norvale::Platform::LocalNow() + std::chrono::minutes(6);
//   std::int64_t millis = ToUnixMilliseconds(ToUniversalTime(due));
//
// Tests pin the clock with `System::ScopedInstall scoped(WallClockSlot(), clock)`.

#include "platform_if/runtime/ProcessSlot.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Norvale::Platform {

using UtcTime = std::chrono::system_clock::time_point;
// A calendar date and time of the device's zone, without the zone.
using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

class IWallClock {
  public:
    virtual ~IWallClock() = default;
    virtual UtcTime Now() const = 0;
};

// Holds the system's clock until a test installs its own.
System::ProcessSlot<IWallClock>& WallClockSlot();

UtcTime UtcNow();
LocalDateTime LocalNow();

// Both throw System::ArgumentOutOfRangeException for a moment the C library cannot represent.
LocalDateTime ToLocalTime(UtcTime moment);
// A local time that a daylight-saving change skips or repeats is resolved as the C library's
// mktime resolves it.
UtcTime ToUniversalTime(LocalDateTime local);

// Milliseconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
std::int64_t ToUnixMilliseconds(UtcTime moment);

// strftime's form of the local time, with its fields only (no zone).
std::string FormatLocalTime(LocalDateTime local, const char* strftimeFormat);

}  // namespace Norvale::Platform
