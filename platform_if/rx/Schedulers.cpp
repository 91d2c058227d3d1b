/*
 * Provides the shared schedulers: one that runs work inline on the calling thread, and two
 * obtained from the current frame loop at each call, so nothing here caches a loop.
 */
#include "platform_if/rx/Scheduler.h"
#include "platform_if/time/IFrameLoop.h"

#include <thread>
#include <utility>

namespace Reactive {
namespace {

class ImmediateScheduler final : public IScheduler {
  public:
    TimePoint Now() const override {
        return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
    }

    DisposablePtr Schedule(std::function<void()> action, Duration dueTime) override {
        if (dueTime > Duration::zero()) std::this_thread::sleep_for(dueTime);
        // The work has finished, or thrown to the caller, before a handle could be returned, so
        // there is nothing left to cancel.
        action();
        return Disposable::Empty();
    }
};

}  // namespace

SchedulerPtr Schedulers::Immediate() {
    static const SchedulerPtr immediate = std::make_shared<ImmediateScheduler>();
    return immediate;
}

SchedulerPtr Schedulers::MainThread() {
    return Norvale::Platform::CurrentFrameLoop().MainThreadScheduler();
}

SchedulerPtr Schedulers::ThreadPool() {
    return Norvale::Platform::CurrentFrameLoop().ThreadPoolScheduler();
}

SchedulerPtr Schedulers::DefaultTimeBased() {
    return MainThread();
}

}  // namespace Reactive
