/*
 * Shifts notifications in time or onto a scheduler, and ends or thins a stream by the clock. Each
 * subscription that needs state has its own observer, with a mutex over its flags, queue or
 * window. The mutex is not recursive and is released before the downstream or the scheduler is
 * called, because either may call straight back into the same observer. Queued and delayed work
 * owns its observer until it has run, while a time-out's timer refers to it weakly. The disposable
 * handed to the subscriber covers the observer's own state as well as the source subscription.
 */
#pragma once
// Operators that involve a scheduler: time-outs, delays, throttling and thread hops. A null
// scheduler means Schedulers::DefaultTimeBased(), read when the stream is subscribed. Included by
// Observable.h.

#include "platform_if/runtime/Throw.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SerialDisposable.h"

#include <deque>
#include <mutex>
#include <optional>

namespace Reactive {
namespace Detail {

inline SchedulerPtr OrDefault(const SchedulerPtr& scheduler) {
    return scheduler ? scheduler : Schedulers::DefaultTimeBased();
}

// One stream event as a value, so that it can be queued or captured by a scheduled action. The
// value is tested first; a default-constructed notification stands for completion.
template <class T>
struct Notification {
    std::optional<T> value;
    std::exception_ptr error;  // with no value: an error when set, completion otherwise

    void DeliverTo(IObserver<T>& observer) const {
        if (value) {
            observer.OnNext(*value);
        } else if (error) {
            observer.OnError(error);
        } else {
            observer.OnCompleted();
        }
    }
};

// Queues notifications and drains them on the scheduler, one drain at a time, so that they arrive
// in order whatever the scheduler's threads.
template <class T>
class ObserveOnObserver final : public IObserver<T>,
                                public IDisposable,
                                public std::enable_shared_from_this<ObserveOnObserver<T>> {
  public:
    ObserveOnObserver(ObserverPtr<T> downstream, SchedulerPtr scheduler)
        : downstream_(std::move(downstream)), scheduler_(std::move(scheduler)) {}

    void OnNext(const T& value) override { Enqueue({value, nullptr}); }
    void OnError(std::exception_ptr error) override { Enqueue({std::nullopt, std::move(error)}); }
    void OnCompleted() override { Enqueue({std::nullopt, nullptr}); }

    // Drops what is still queued. A notification that Drain has already taken out is still
    // delivered, since delivery happens outside the lock.
    void Dispose() override {
        std::lock_guard lock(mutex_);
        disposed_ = true;
        queue_.clear();
    }

  private:
    void Enqueue(Notification<T> notification) {
        {
            std::lock_guard lock(mutex_);
            if (disposed_) return;
            queue_.push_back(std::move(notification));
            // A running or scheduled drain will pick this notification up. Scheduling a second one
            // could deliver on two threads at once and break the order.
            if (draining_) return;
            draining_ = true;
        }
        // Called without the lock: a scheduler that runs the action inline enters Drain here,
        // which takes the same mutex. The captured pointer keeps the observer alive until then.
        scheduler_->Schedule([self = this->shared_from_this()] { self->Drain(); });
    }

    void Drain() {
        for (;;) {
            Notification<T> next;
            {
                std::lock_guard lock(mutex_);
                if (disposed_ || queue_.empty()) {
                    // Cleared under the same lock that saw the empty queue. Were the lock released
                    // in between, an Enqueue could still see draining_ set, schedule nothing and
                    // leave its notification stranded.
                    draining_ = false;
                    return;
                }
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            // Values that the downstream causes to be queued during this call are taken by a later
            // turn of the loop, not by a nested drain.
            next.DeliverTo(*downstream_);
        }
    }

    ObserverPtr<T> downstream_;
    SchedulerPtr scheduler_;
    std::mutex mutex_;
    std::deque<Notification<T>> queue_;
    bool draining_ = false;
    bool disposed_ = false;
};

template <class T>
class DelayObserver final : public IObserver<T>,
                            public IDisposable,
                            public std::enable_shared_from_this<DelayObserver<T>> {
  public:
    DelayObserver(ObserverPtr<T> downstream, SchedulerPtr scheduler, Duration dueTime)
        : downstream_(std::move(downstream)), scheduler_(std::move(scheduler)), dueTime_(dueTime) {}

    void OnNext(const T& value) override { Later({value, nullptr}); }
    void OnCompleted() override { Later({std::nullopt, nullptr}); }
    // Errors are not delayed and they cancel what is pending. With a due time of 2, a value at 0
    // and an error at 1, the downstream gets the error at 1, and the value due at 2 finds stopped_
    // set and is dropped.
    void OnError(std::exception_ptr error) override {
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            stopped_ = true;
        }
        downstream_->OnError(std::move(error));
    }

    // Scheduled actions are not cancelled one by one; each still runs when due, sees the flag and
    // returns.
    void Dispose() override {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }

  private:
    void Later(Notification<T> notification) {
        // Each notification gets its own scheduled action with the same delay, so the spacing of
        // the source is kept as far as the scheduler keeps time and order.
        scheduler_->Schedule(
            [self = this->shared_from_this(), notification = std::move(notification)] {
                {
                    std::lock_guard lock(self->mutex_);
                    if (self->stopped_) return;
                }
                notification.DeliverTo(*self->downstream_);
            },
            dueTime_);
    }

    ObserverPtr<T> downstream_;
    SchedulerPtr scheduler_;
    Duration dueTime_;
    std::mutex mutex_;
    bool stopped_ = false;
};

// Fails the stream when the gap before the first value, or after any later one, reaches dueTime_.
// Each value raises generation_, and a timer counts only if it carries the current number. done_
// lets just one of completion, error and time-out reach the downstream.
template <class T>
class TimeoutState final : public IObserver<T>,
                           public std::enable_shared_from_this<TimeoutState<T>> {
  public:
    TimeoutState(ObserverPtr<T> downstream, SchedulerPtr scheduler, Duration dueTime)
        : downstream_(std::move(downstream)), scheduler_(std::move(scheduler)), dueTime_(dueTime) {}

    DisposablePtr Start(const std::shared_ptr<const ObservableSource<T>>& source) {
        auto self = this->shared_from_this();
        // Armed before subscribing, because a source may push values from inside Subscribe. Arming
        // afterwards would replace the timer of the latest value with one for generation 0, which
        // Elapsed would then ignore.
        Arm(0);
        upstream_.Set(source->Subscribe(self));
        auto handle = std::make_shared<CompositeDisposable>();
        // These pointers address members but share ownership of the whole state, so the
        // subscriber's handle keeps it alive. The timer alone would not.
        handle->Add(DisposablePtr(self, &upstream_));
        handle->Add(DisposablePtr(self, &timer_));
        return handle;
    }

    void OnNext(const T& value) override {
        uint64_t generation;
        {
            std::lock_guard lock(mutex_);
            if (done_) return;
            // Outdates the running timer before the value is delivered. If the timer of generation
            // 0 fires while the downstream handles the first value, generation_ is already 1 and
            // Elapsed returns.
            generation = ++generation_;
        }
        downstream_->OnNext(value);
        // The new timer starts after the downstream returns, so its own handling time does not
        // count towards the time-out.
        Arm(generation);
    }
    void OnError(std::exception_ptr error) override {
        if (Finish()) downstream_->OnError(std::move(error));
    }
    void OnCompleted() override {
        if (Finish()) downstream_->OnCompleted();
    }

  private:
    // Claims the right to end the stream; false means that another ending came first and the
    // caller must stay silent.
    bool Finish() {
        {
            std::lock_guard lock(mutex_);
            if (done_) return false;
            done_ = true;
        }
        timer_.Dispose();
        return true;
    }

    void Arm(uint64_t generation) {
        // A weak pointer, so that a pending timer does not keep an abandoned state alive until it
        // is due.
        std::weak_ptr<TimeoutState> weak = this->shared_from_this();
        timer_.SetDisposable(scheduler_->Schedule(
            [weak, generation] {
                if (auto self = weak.lock()) self->Elapsed(generation);
            },
            dueTime_));
    }

    void Elapsed(uint64_t generation) {
        {
            std::lock_guard lock(mutex_);
            if (done_ || generation != generation_) return;
            done_ = true;
        }
        // The source is released before the error goes out, so it is not left running while the
        // downstream reacts.
        upstream_.Dispose();
        downstream_->OnError(System::TimeoutError("The operation has timed out."));
    }

    ObserverPtr<T> downstream_;
    SchedulerPtr scheduler_;
    Duration dueTime_;
    std::mutex mutex_;
    uint64_t generation_ = 0;
    bool done_ = false;
    SingleAssignmentDisposable upstream_;
    SerialDisposable timer_;
};

// Passes a value, then drops values until the interval is over. With an interval of 3 and values
// at 0, 1 and 3, those at 0 and 3 pass. A dropped value does not lengthen the window.
template <class T>
class ThrottleFirstObserver final : public OperatorObserver<T, T> {
  public:
    ThrottleFirstObserver(ObserverPtr<T> downstream, SchedulerPtr scheduler, Duration interval)
        : OperatorObserver<T, T>(std::move(downstream)),
          scheduler_(std::move(scheduler)),
          interval_(interval) {}

    void OnNext(const T& value) override {
        const TimePoint now = scheduler_->Now();
        {
            std::lock_guard lock(mutex_);
            // open_ lets the first value through whatever the clock reads; openFrom_ has no
            // meaning before that.
            if (open_ && now < openFrom_) return;
            open_ = true;
            openFrom_ = now + interval_;
        }
        this->downstream_->OnNext(value);
    }

  private:
    SchedulerPtr scheduler_;
    Duration interval_;
    std::mutex mutex_;
    bool open_ = false;  // a value has passed and the window after it may still be running
    TimePoint openFrom_{};
};

}  // namespace Detail

template <class T>
Observable<T> Observable<T>::ObserveOn(SchedulerPtr scheduler) const {
    // The source is captured instead of this, so the result stays usable after the Observable it
    // was made from is gone.
    auto source = source_;
    return Detail::MakeObservable<T>([source = std::move(source), scheduler = std::move(scheduler)](
                                         const ObserverPtr<T>& observer) {
        auto hop = std::make_shared<Detail::ObserveOnObserver<T>>(observer, scheduler);
        auto handle = std::make_shared<CompositeDisposable>();
        // Ending the source alone would still let queued notifications arrive; disposing the hop
        // as well clears them.
        handle->Add(hop);
        handle->Add(source->Subscribe(hop));
        return DisposablePtr(std::move(handle));
    });
}

template <class T>
Observable<T> Observable<T>::SubscribeOn(SchedulerPtr scheduler) const {
    auto source = source_;
    return Detail::MakeObservable<T>([source = std::move(source), scheduler = std::move(scheduler)](
                                         const ObserverPtr<T>& observer) {
        // The scheduled subscription may run on another thread before Schedule returns: its
        // handle must not then be replaced by the schedule's, which would end it at once.
        auto holder = std::make_shared<SerialDisposable>();
        // Put in the holder before scheduling. If the action runs inside Schedule, the holder
        // already has the real subscription when Set is called, and Set touches only this inner
        // handle. Until the action runs, disposing the holder reaches the scheduled action through
        // it.
        auto scheduled = std::make_shared<SingleAssignmentDisposable>();
        holder->SetDisposable(scheduled);
        scheduled->Set(scheduler->Schedule(
            [holder, source, observer] { holder->SetDisposable(source->Subscribe(observer)); }));
        return DisposablePtr(std::move(holder));
    });
}

template <class T>
Observable<T> Observable<T>::Delay(Duration dueTime, SchedulerPtr scheduler) const {
    auto source = source_;
    return Detail::MakeObservable<T>([source = std::move(source), scheduler = std::move(scheduler),
                                      dueTime](const ObserverPtr<T>& observer) {
        auto delay = std::make_shared<Detail::DelayObserver<T>>(
            observer, Detail::OrDefault(scheduler), dueTime);
        auto handle = std::make_shared<CompositeDisposable>();
        handle->Add(delay);
        handle->Add(source->Subscribe(delay));
        return DisposablePtr(std::move(handle));
    });
}

template <class T>
Observable<T> Observable<T>::Timeout(Duration dueTime, SchedulerPtr scheduler) const {
    auto source = source_;
    return Detail::MakeObservable<T>([source = std::move(source), scheduler = std::move(scheduler),
                                      dueTime](const ObserverPtr<T>& observer) {
        auto state = std::make_shared<Detail::TimeoutState<T>>(
            observer, Detail::OrDefault(scheduler), dueTime);
        return state->Start(source);
    });
}

template <class T>
Observable<T> Observable<T>::ThrottleFirst(Duration interval, SchedulerPtr scheduler) const {
    return Detail::Lift<T>(
        *this, [scheduler = std::move(scheduler), interval](const ObserverPtr<T>& down) {
            return std::make_shared<Detail::ThrottleFirstObserver<T>>(
                down, Detail::OrDefault(scheduler), interval);
        });
}

}  // namespace Reactive
