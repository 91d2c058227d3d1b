/*
 * Takes work from different threads under one mutex and runs it on the thread that calls RunQueue
 * and RunDueTimers. Immediate work goes into a vector, delayed work into a timer queue ordered by
 * the clock. User code is run and released outside the lock, because it may call back into the
 * scheduler and the mutex is not recursive. After Close, new work is refused.
 */
#include "host/loop/MainThreadScheduler.h"

#include "host/loop/UnhandledErrors.h"

#include <utility>

namespace Norvale::Host {

MainThreadScheduler::MainThreadScheduler(std::shared_ptr<const IClock> clock,
                                         std::function<void()> queued)
    : clock_(std::move(clock)), onQueued_(std::move(queued)) {}

Reactive::TimePoint MainThreadScheduler::Now() const {
    return Reactive::TimePoint{} + clock_->Elapsed();
}

Reactive::DisposablePtr MainThreadScheduler::Schedule(std::function<void()> action,
                                                      Reactive::Duration dueTime) {
    auto timer = std::make_shared<Reactive::ScheduledAction>(std::move(action));
    auto handle = timer->Handle();
    if (dueTime <= Reactive::Duration::zero()) {
        Post([timer] { timer->Run(); });
        return handle;
    }
    const Reactive::TimePoint due = Now() + dueTime;
    {
        std::lock_guard lock(mutex_);
        if (!closed_) {
            // Moved from only on this path, so the refused path below still has a timer to cancel.
            timers_.Push(due, std::move(timer));
            return handle;
        }
    }
    // Cancelled outside the lock: the action's captures may schedule as they go.
    timer->Cancel();
    return handle;
}

void MainThreadScheduler::Post(std::function<void()> work) {
    std::function<void()> refused;
    bool accepted = false;
    {
        std::lock_guard lock(mutex_);
        if (closed_) {
            refused = std::move(work);
        } else {
            queued_.push_back(std::move(work));
            accepted = true;
        }
    }
    // Refused work is let go here, outside the lock: its captures may post or schedule again.
    refused = nullptr;
    // Called after the push and outside the lock, so a thread it wakes finds the item and can take
    // the mutex.
    if (accepted) onQueued_();
}

void MainThreadScheduler::RunQueue() {
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty()) return;
        // The swap empties the queue for new posts and hands back the cleared vector with its
        // capacity, so steady use need not allocate.
        running_.swap(queued_);
    }
    for (auto& work : running_) UnhandledErrors::RunReporting(work);
    running_.clear();
}

void MainThreadScheduler::RunDueTimers() {
    // Read once, so time passing while timers run makes no further ones due in this pass.
    const Reactive::TimePoint now = Now();
    std::unique_lock lock(mutex_);
    // Timers scheduled by these timers wait for the next frame even when already due.
    const std::uint64_t mark = timers_.Mark();
    while (const TimerQueue::Timer timer = timers_.PopDue(now, mark)) {
        lock.unlock();
        UnhandledErrors::RunReporting([&timer] { timer->Run(); });
        lock.lock();
    }
}

void MainThreadScheduler::Close() {
    // Declared outside the locked block so that the dropped items are destroyed after the mutex is
    // released.
    std::vector<std::function<void()>> queued;
    std::vector<TimerQueue::Timer> timers;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        queued.swap(queued_);
        timers = timers_.TakeAll();
    }
    for (const auto& timer : timers) timer->Cancel();
}

std::size_t MainThreadScheduler::QueuedCount() const {
    std::lock_guard lock(mutex_);
    // Leaves out the batch that RunQueue has already taken.
    return queued_.size();
}

std::size_t MainThreadScheduler::TimerCount() const {
    std::lock_guard lock(mutex_);
    return timers_.PendingCount();
}

}  // namespace Norvale::Host
