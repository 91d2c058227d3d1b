#pragma once
// The main-thread queue and the timers of the host's clock, as a scheduler. Any thread may
// schedule; the frame loop runs the queue and the due timers on the main thread, once per frame
// (the real loop runs the queue between frames too). Work queued while the queue runs waits for
// the next run, so a self-rescheduling item cannot stall a frame.

#include "host/loop/Clock.h"
#include "host/loop/TimerQueue.h"
#include "platform_if/rx/ScheduledAction.h"
#include "platform_if/rx/Scheduler.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Norvale::Host {

class MainThreadScheduler final : public Reactive::IScheduler {
  public:
    // `queued` is told after each item is queued, on the queuing thread (the frame loop wakes its
    // reactor when that is not the main thread).
    MainThreadScheduler(std::shared_ptr<const IClock> clock, std::function<void()> queued);

    Reactive::TimePoint Now() const override;
    // Zero due time: queued for the next queue run. Positive: runs in the first frame whose clock
    // reading has reached it, in due order.
    Reactive::DisposablePtr Schedule(std::function<void()> action,
                                     Reactive::Duration dueTime) override;
    // Queues work without a handle.
    void Post(std::function<void()> work);

    // Main thread, by the frame loop. Every item runs inside its own guard; what escapes goes to
    // the unhandled-error sink.
    void RunQueue();
    void RunDueTimers();

    // Drops every queued item and timer unrun, and every one scheduled later (the frame loop that
    // drives them is going away), which also frees work that holds this scheduler itself: a pool
    // thread may still hand work back after the loop has gone.
    void Close();

    std::size_t QueuedCount() const;
    std::size_t TimerCount() const;

  private:
    std::shared_ptr<const IClock> clock_;
    const std::function<void()> onQueued_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;
    TimerQueue timers_;
    bool closed_ = false;
};

}  // namespace Norvale::Host
