#include "host/loop/MainThreadScheduler.h"

#include "host/loop/UnhandledErrors.h"

#include <algorithm>
#include <utility>

namespace Norvale::Host {

namespace {

struct Later {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
};

template <class F>
void Guarded(F& work) {
    try {
        work();
    } catch (...) {
        UnhandledErrors::Report(std::current_exception());
    }
}

}  // namespace

MainThreadScheduler::MainThreadScheduler(std::shared_ptr<const IClock> clock)
    : clock_(std::move(clock)) {}

Rx::TimePoint MainThreadScheduler::Now() const {
    return Rx::TimePoint{} + clock_->Elapsed();
}

Rx::DisposablePtr MainThreadScheduler::Schedule(std::function<void()> action,
                                                Rx::Duration dueTime) {
    auto timer = std::make_shared<Rx::ScheduledAction>(std::move(action));
    auto handle = timer->Handle();
    if (dueTime <= Rx::Duration::zero()) {
        Post([timer] { timer->Run(); });
        return handle;
    }
    const Rx::TimePoint due = Now() + dueTime;
    std::lock_guard lock(mutex_);
    timers_.push_back({due, nextSequence_++, std::move(timer)});
    std::push_heap(timers_.begin(), timers_.end(), Later{});
    return handle;
}

void MainThreadScheduler::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

void MainThreadScheduler::RunQueue() {
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty()) return;
        running_.swap(queued_);
    }
    for (auto& work : running_) Guarded(work);
    running_.clear();
}

void MainThreadScheduler::RunDueTimers() {
    const Rx::TimePoint now = Now();
    std::unique_lock lock(mutex_);
    // Timers scheduled by these timers wait for the next frame even when already due.
    const uint64_t limit = nextSequence_;
    while (!timers_.empty() && timers_.front().due <= now && timers_.front().sequence < limit) {
        std::pop_heap(timers_.begin(), timers_.end(), Later{});
        std::shared_ptr<Rx::ScheduledAction> timer = std::move(timers_.back().timer);
        timers_.pop_back();
        lock.unlock();
        auto run = [&timer] { timer->Run(); };
        Guarded(run);
        lock.lock();
    }
}

void MainThreadScheduler::Clear() {
    std::vector<std::function<void()>> queued;
    std::vector<Entry> timers;
    {
        std::lock_guard lock(mutex_);
        queued.swap(queued_);
        timers.swap(timers_);
    }
    for (auto& entry : timers) entry.timer->Cancel();
}

std::size_t MainThreadScheduler::QueuedCount() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

std::size_t MainThreadScheduler::TimerCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        timers_.begin(), timers_.end(), [](const Entry& e) { return !e.timer->IsDone(); }));
}

}  // namespace Norvale::Host
