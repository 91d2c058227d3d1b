/*
 * Runs delayed work on a fixed number of threads that share one timer queue, one mutex and one
 * condition variable. Schedule queues an item and wakes a worker; a worker sleeps until the front
 * item is due, pops it and runs it with the mutex released. The destructor stops the workers and
 * joins them.
 */
#include "host/loop/ThreadPoolScheduler.h"

#include "host/loop/UnhandledErrors.h"

#include <algorithm>
#include <utility>

namespace Norvale::Host {

ThreadPoolScheduler::ThreadPoolScheduler(unsigned workers) : workerCount_(std::max(1u, workers)) {}

ThreadPoolScheduler::~ThreadPoolScheduler() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

std::shared_ptr<ThreadPoolScheduler> ThreadPoolScheduler::Shared() {
    static const auto shared = std::make_shared<ThreadPoolScheduler>();
    return shared;
}

unsigned ThreadPoolScheduler::DefaultWorkerCount() {
    // hardware_concurrency may return 0 when the count is unknown, which becomes 2 here; 16
    // becomes 8.
    return std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
}

Reactive::TimePoint ThreadPoolScheduler::Now() const {
    return std::chrono::time_point_cast<Reactive::Duration>(std::chrono::steady_clock::now());
}

Reactive::DisposablePtr ThreadPoolScheduler::Schedule(std::function<void()> action,
                                                      Reactive::Duration dueTime) {
    auto work = std::make_shared<Reactive::ScheduledAction>(std::move(action));
    auto handle = work->Handle();
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) {
            for (unsigned i = 0; i < workerCount_; ++i) threads_.emplace_back([this] { Worker(); });
        }
        timers_.Push(Now() + std::max(dueTime, Reactive::Duration::zero()), std::move(work));
    }
    wake_.notify_one();
    return handle;
}

void ThreadPoolScheduler::Worker() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Tested before the queue, so items still queued at shutdown are dropped unrun, even those
        // already due.
        if (stopping_) return;
        if (timers_.Empty()) {
            wake_.wait(lock);
            continue;
        }
        const Reactive::TimePoint due = timers_.NextDue();
        if (due > Now()) {
            wake_.wait_until(lock, std::chrono::steady_clock::time_point(due));
            continue;
        }
        TimerQueue::Timer work = timers_.Pop();
        lock.unlock();
        UnhandledErrors::RunReporting([&work] { work->Run(); });
        // Released before relocking: if this is the last reference, destroying what the action
        // captured must not happen under the mutex, where a call to Schedule would deadlock.
        work.reset();
        lock.lock();
    }
}

}  // namespace Norvale::Host
