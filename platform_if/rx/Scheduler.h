#pragma once
// Where and when work runs. Time is a steady time point in nanoseconds on the scheduler's own clock
// (virtual time for tests, the host's clock for the main thread).
//
//   auto handle = Reactive::Schedulers::MainThread()->Schedule([] { ... },
//   std::chrono::milliseconds(500)); handle->Dispose();  // cancels the work if it has not run yet

#include "platform_if/rx/Disposable.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Reactive {

using Duration = std::chrono::nanoseconds;
using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

// Seconds as the frame-time arithmetic gives them (float) to a scheduler duration.
constexpr Duration Seconds(double seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

class IScheduler {
  public:
    virtual ~IScheduler() = default;
    virtual TimePoint Now() const = 0;
    // Runs `action` once `dueTime` has passed (at once or at the next turn for zero); disposing the
    // handle before it runs cancels it. Work due at the same time runs in the order it was
    // scheduled.
    virtual DisposablePtr Schedule(std::function<void()> action,
                                   Duration dueTime = Duration::zero()) = 0;
};

using SchedulerPtr = std::shared_ptr<IScheduler>;

namespace Schedulers {

// Runs work at once on the calling thread; a positive due time blocks the caller until it passes.
SchedulerPtr Immediate();
// The host's main thread: work from any thread is queued and run by the frame loop, timed work when
// the host's clock reaches it. Throws InvalidOperationException when no frame loop is installed.
SchedulerPtr MainThread();
// A pool of worker threads; the default for asynchronous conversions (Start).
SchedulerPtr ThreadPool();
// The default of time-based operators (Timer, Interval, Delay, Timeout, ThrottleFirst): MainThread.
SchedulerPtr DefaultTimeBased();

}  // namespace Schedulers
}  // namespace Reactive
