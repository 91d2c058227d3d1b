#pragma once
// For tests: pins the device's wall clock to a moment for the life of this object. The clock then
// moves with the current frame loop's clock, so virtual frames move local time too.
//
//   Norvale::Host::ScopedFrameLoop loop;
//   Norvale::Testing::ScopedWallClock clock(Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0));
//   loop->AdvanceTime(std::chrono::minutes(6));   // UtcNow() is 10:06:00

#include "platform_if/time/WallClock.h"

#include <memory>

namespace Norvale::Testing {

// The moment of a UTC calendar date and time.
Platform::UtcTime UtcDate(int year, unsigned month, unsigned day, int hours, int minutes,
                          int seconds);

class ScopedWallClock {
  public:
    explicit ScopedWallClock(Platform::UtcTime start);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

  private:
    std::shared_ptr<Platform::IWallClock> previous_;
};

}  // namespace Norvale::Testing
