#pragma once
// Streams driven by a scheduler: timers, intervals and work started on another thread. A null
// scheduler means Schedulers::DefaultTimeBased() (the main thread) for timers and
// Schedulers::ThreadPool() for Start, read when the stream is subscribed.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SerialDisposable.h"

#include <atomic>

namespace Reactive {
namespace Detail {

// Ticks 0, 1, 2... at dueTime, dueTime + period, ... measured from the subscription, so that late
// ticks (a frame that came late) do not push the later ones back.
class PeriodicTimer final : public std::enable_shared_from_this<PeriodicTimer> {
  public:
    PeriodicTimer(ObserverPtr<int64_t> observer, SchedulerPtr scheduler, Duration period)
        : observer_(std::move(observer)), scheduler_(std::move(scheduler)), period_(period) {}

    // The scheduled tick owns the timer; the subscriber's handle refers to it weakly, so a timer
    // that is never disposed goes with its scheduler.
    DisposablePtr Start(Duration dueTime) {
        next_ = scheduler_->Now() + dueTime;
        Arm();
        std::weak_ptr<PeriodicTimer> weak = shared_from_this();
        return Disposable::Create([weak] {
            if (const auto self = weak.lock()) self->serial_.Dispose();
        });
    }

  private:
    void Arm() {
        const Duration wait = std::max(Duration::zero(), next_ - scheduler_->Now());
        serial_.SetDisposable(
            scheduler_->Schedule([self = shared_from_this()] { self->Tick(); }, wait));
    }

    void Tick() {
        if (serial_.IsDisposed()) return;
        next_ += period_;
        observer_->OnNext(count_++);
        if (!serial_.IsDisposed()) Arm();
    }

    ObserverPtr<int64_t> observer_;
    SchedulerPtr scheduler_;
    Duration period_;
    TimePoint next_{};
    int64_t count_ = 0;
    SerialDisposable serial_;
};

}  // namespace Detail

// One value, 0, once `dueTime` has passed; then completion.
inline Observable<int64_t> Timer(Duration dueTime, SchedulerPtr scheduler = nullptr) {
    return Detail::MakeObservable<int64_t>(
        [dueTime, scheduler](const ObserverPtr<int64_t>& observer) {
            const SchedulerPtr on = scheduler ? scheduler : Schedulers::DefaultTimeBased();
            return on->Schedule(
                [observer] {
                    observer->OnNext(0);
                    observer->OnCompleted();
                },
                dueTime);
        });
}

// 0 once `dueTime` has passed, then 1, 2... every `period`; never completes.
inline Observable<int64_t> Timer(Duration dueTime, Duration period,
                                 SchedulerPtr scheduler = nullptr) {
    return Detail::MakeObservable<int64_t>(
        [dueTime, period, scheduler](const ObserverPtr<int64_t>& observer) {
            const SchedulerPtr on = scheduler ? scheduler : Schedulers::DefaultTimeBased();
            return std::make_shared<Detail::PeriodicTimer>(observer, on, period)->Start(dueTime);
        });
}

// 0, 1, 2... every `period`, the first one period after the subscription; never completes.
inline Observable<int64_t> Interval(Duration period, SchedulerPtr scheduler = nullptr) {
    return Timer(period, period, std::move(scheduler));
}

// Runs `function` on the scheduler (the thread pool by default) and delivers its result (Unit for a
// function without one) and completion there; an exception it throws becomes the stream's error.
template <class F>
auto Start(F function, SchedulerPtr scheduler = nullptr) {
    using R = std::invoke_result_t<F&>;
    using T = std::conditional_t<std::is_void_v<R>, Unit, std::decay_t<R>>;
    return Detail::MakeObservable<T>(
        [function = std::move(function), scheduler](const ObserverPtr<T>& observer) {
            const SchedulerPtr on = scheduler ? scheduler : Schedulers::ThreadPool();
            return on->Schedule([function, observer]() mutable {
                std::optional<T> result;
                try {
                    if constexpr (std::is_void_v<R>) {
                        function();
                        result.emplace();
                    } else {
                        result.emplace(function());
                    }
                } catch (...) {
                    observer->OnError(std::current_exception());
                    return;
                }
                observer->OnNext(*result);
                observer->OnCompleted();
            });
        });
}

}  // namespace Reactive
