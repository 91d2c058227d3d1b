#pragma once
// A pool of worker threads as a scheduler: the facility's scheduler for asynchronous work. Workers
// start with the first work item. What escapes a work item goes to the unhandled-error sink.

#include "host/loop/TimerQueue.h"
#include "platform_if/rx/Scheduler.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Norvale::Host {

class ThreadPoolScheduler final : public Reactive::IScheduler {
  public:
    explicit ThreadPoolScheduler(unsigned workers = DefaultWorkerCount());
    ~ThreadPoolScheduler() override;
    ThreadPoolScheduler(const ThreadPoolScheduler&) = delete;
    ThreadPoolScheduler& operator=(const ThreadPoolScheduler&) = delete;

    // The pool shared by every frame loop of the process.
    static std::shared_ptr<ThreadPoolScheduler> Shared();
    static unsigned DefaultWorkerCount();

    Reactive::TimePoint Now() const override;
    Reactive::DisposablePtr Schedule(std::function<void()> action,
                                     Reactive::Duration dueTime) override;

  private:
    void Worker();

    const unsigned workerCount_;
    std::mutex mutex_;
    std::condition_variable wake_;
    TimerQueue timers_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace Norvale::Host
