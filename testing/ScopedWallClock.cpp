/*
 * Installs a wall clock that adds the frame loop's elapsed time to a fixed start, and puts the
 * former clock back on destruction.
 */
#include "testing/ScopedWallClock.h"

#include "platform_if/time/IFrameLoop.h"

namespace Norvale::Testing {
namespace {

// Reads 0 without a frame loop, so a clock made and read without one stays at its start.
double FrameLoopSeconds() {
    return Platform::HasFrameLoop() ? Platform::CurrentFrameLoop().Time().RealtimeSinceStartup()
                                    : 0.0;
}

class FollowingWallClock final : public Platform::IWallClock {
  public:
    explicit FollowingWallClock(Platform::UtcTime start)
        : start_(start), startSeconds_(FrameLoopSeconds()) {}

    Platform::UtcTime Now() const override {
        // Made at 5 s and read at 365 s, the clock stands 6 minutes past start_.
        const std::chrono::duration<double> elapsed(FrameLoopSeconds() - startSeconds_);
        return start_ + std::chrono::round<std::chrono::system_clock::duration>(elapsed);
    }

  private:
    Platform::UtcTime start_;
    double startSeconds_;
};

}  // namespace

Platform::UtcTime UtcDate(int year, unsigned month, unsigned day, int hours, int minutes,
                          int seconds) {
    const std::chrono::sys_days date =
        std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    return date + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds);
}

ScopedWallClock::ScopedWallClock(Platform::UtcTime start)
    : previous_(Platform::WallClockSlot().Install(std::make_shared<FollowingWallClock>(start))) {}

ScopedWallClock::~ScopedWallClock() {
    // Nested scopes must end in reverse order, or an outer scope's older clock replaces one still
    // in use.
    Platform::WallClockSlot().Install(std::move(previous_));
}

}  // namespace Norvale::Testing
