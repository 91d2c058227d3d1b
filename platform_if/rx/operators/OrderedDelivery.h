#pragma once
// The delivery end of an operator that joins sources which may deliver on different threads
// (Merge, SelectMany, Zip, CombineLatest). The operator decides under its own lock; the
// notification it decided on leaves through here outside that lock, one at a time and in the
// order decided. A thread that finds another one delivering leaves its notification queued and
// returns at once; the delivering thread passes it on after its own. So a subscriber may publish
// to any of the joined sources, from its own thread or another, while it handles a value: nothing
// waits on a lock the subscriber's thread holds.
//
// Cost: when nobody else delivers, a notification goes out straight from the caller's arguments,
// without a copy, and the lock is taken once.

#include "platform_if/rx/Observer.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

namespace Reactive::Detail {

template <class T>
class OrderedDelivery {
  public:
    using Lock = std::unique_lock<std::mutex>;

    explicit OrderedDelivery(ObserverPtr<T> downstream) : downstream_(std::move(downstream)) {}

    // Each call takes the operator's lock held and lets go of it.
    void Next(Lock& lock, const T& value) { Send(lock, &value, End::None, nullptr); }
    // The value, then the completion, with nothing decided later between them.
    void NextThenCompleted(Lock& lock, const T& value) {
        Send(lock, &value, End::Completed, nullptr);
    }
    void Error(Lock& lock, std::exception_ptr error) {
        Send(lock, nullptr, End::Error, std::move(error));
    }
    void Completed(Lock& lock) { Send(lock, nullptr, End::Completed, nullptr); }

    bool IsStopped() const noexcept { return downstream_->IsStopped(); }

  private:
    enum class End { None, Completed, Error };

    struct Notification {
        std::optional<T> value;
        End end;
        std::exception_ptr error;
    };

    void Send(Lock& lock, const T* value, End end, std::exception_ptr error) {
        const std::size_t count = (value != nullptr ? 1 : 0) + (end != End::None ? 1 : 0);
        if (undelivered_.load(std::memory_order_acquire) != 0 || !pending_.empty()) {
            if (value != nullptr) pending_.push_back(Notification{*value, End::None, nullptr});
            if (end != End::None) pending_.push_back(Notification{std::nullopt, end, error});
            if (undelivered_.fetch_add(count, std::memory_order_acq_rel) != 0) {
                lock.unlock();
                return;
            }
            // Nobody delivers, yet notifications wait (a downstream threw): this call takes over.
            undelivered_.store(pending_.size(), std::memory_order_release);
            lock.unlock();
            Guarded(lock, [&] { Drain(lock); });
            return;
        }
        undelivered_.store(count, std::memory_order_release);
        lock.unlock();
        Guarded(lock, [&] {
            if (value != nullptr) {
                downstream_->OnNext(*value);
                if (Delivered()) return;
            }
            if (end != End::None) {
                Notification last{std::nullopt, end, std::move(error)};
                Deliver(last);
                if (Delivered()) return;
            }
            Drain(lock);
        });
    }

    // What was queued while this thread delivered; the lock is taken only to take from the queue.
    void Drain(Lock& lock) {
        do {
            lock.lock();
            Notification next = std::move(pending_.front());
            pending_.pop_front();
            lock.unlock();
            Deliver(next);
        } while (!Delivered());
    }

    // True when nothing more waits for this thread.
    bool Delivered() { return undelivered_.fetch_sub(1, std::memory_order_acq_rel) == 1; }

    // A downstream that throws (a subscription without an error handler) ends this thread's turn:
    // what is still queued goes out with the next notification.
    template <class Work>
    void Guarded(Lock& lock, Work work) {
        try {
            work();
        } catch (...) {
            if (!lock.owns_lock()) lock.lock();
            undelivered_.store(0, std::memory_order_release);
            lock.unlock();
            throw;
        }
    }

    void Deliver(Notification& notification) {
        switch (notification.end) {
            case End::None:
                downstream_->OnNext(*notification.value);
                break;
            case End::Error:
                downstream_->OnError(std::move(notification.error));
                break;
            case End::Completed:
                downstream_->OnCompleted();
                break;
        }
    }

    ObserverPtr<T> downstream_;
    std::deque<Notification> pending_;         // under the operator's lock
    std::atomic<std::size_t> undelivered_{0};  // grows under the lock, shrinks as they go out
};

}  // namespace Reactive::Detail
