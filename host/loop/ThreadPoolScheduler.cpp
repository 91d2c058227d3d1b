#include "host/loop/ThreadPoolScheduler.h"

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

}  // namespace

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
    return std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
}

Rx::TimePoint ThreadPoolScheduler::Now() const {
    return std::chrono::time_point_cast<Rx::Duration>(std::chrono::steady_clock::now());
}

Rx::DisposablePtr ThreadPoolScheduler::Schedule(std::function<void()> action,
                                                Rx::Duration dueTime) {
    auto work = std::make_shared<Rx::ScheduledAction>(std::move(action));
    auto handle = work->Handle();
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) {
            for (unsigned i = 0; i < workerCount_; ++i) threads_.emplace_back([this] { Worker(); });
        }
        heap_.push_back(
            {Now() + std::max(dueTime, Rx::Duration::zero()), nextSequence_++, std::move(work)});
        std::push_heap(heap_.begin(), heap_.end(), Later{});
    }
    wake_.notify_one();
    return handle;
}

void ThreadPoolScheduler::Worker() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_) return;
        if (heap_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const Rx::TimePoint due = heap_.front().due;
        if (due > Now()) {
            wake_.wait_until(lock, std::chrono::steady_clock::time_point(due));
            continue;
        }
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        std::shared_ptr<Rx::ScheduledAction> work = std::move(heap_.back().work);
        heap_.pop_back();
        lock.unlock();
        try {
            work->Run();
        } catch (...) {
            UnhandledErrors::Report(std::current_exception());
        }
        work.reset();
        lock.lock();
    }
}

}  // namespace Norvale::Host
