#pragma once
// The delivery end of an operator that joins sources which may deliver on different threads
// (Merge, SelectMany, Zip, CombineLatest). The operator decides under its own lock; the
// notification it decided on leaves through here outside that lock, one at a time and in the
// order decided. A thread that finds another one delivering leaves its notification queued and
// returns at once; the delivering thread passes it on after its own. So a subscriber may publish
// to any of the joined sources, from its own thread or another, while it handles a value: nothing
// waits on a lock the subscriber's thread holds.

#include "platform_if/rx/Observer.h"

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

    // Each call takes the operator's lock held and returns it held; it is released while the
    // downstream runs.
    void Next(Lock& lock, const T& value) {
        if (delivering_) {
            pending_.push_back(Notification{value, nullptr, false});
            return;
        }
        Deliver(lock, [&] { downstream_->OnNext(value); });
    }
    void Error(Lock& lock, std::exception_ptr error) {
        if (delivering_) {
            pending_.push_back(Notification{std::nullopt, std::move(error), true});
            return;
        }
        Deliver(lock, [&] { downstream_->OnError(std::move(error)); });
    }
    void Completed(Lock& lock) {
        if (delivering_) {
            pending_.push_back(Notification{std::nullopt, nullptr, true});
            return;
        }
        Deliver(lock, [&] { downstream_->OnCompleted(); });
    }

    bool IsStopped() const noexcept { return downstream_->IsStopped(); }

  private:
    struct Notification {
        std::optional<T> value;
        std::exception_ptr error;
        bool end;
    };

    // The first notification goes out straight from the caller's arguments, without a copy; those
    // queued meanwhile follow it. A downstream that throws (a subscription without an error
    // handler) ends this round: the notifications still queued go with the next one.
    template <class First>
    void Deliver(Lock& lock, First first) {
        delivering_ = true;
        lock.unlock();
        try {
            first();
            lock.lock();
            while (!pending_.empty()) {
                Notification next = std::move(pending_.front());
                pending_.pop_front();
                lock.unlock();
                Send(next);
                lock.lock();
            }
        } catch (...) {
            if (!lock.owns_lock()) lock.lock();
            delivering_ = false;
            throw;
        }
        delivering_ = false;
    }

    void Send(Notification& notification) {
        if (!notification.end) {
            downstream_->OnNext(*notification.value);
        } else if (notification.error) {
            downstream_->OnError(std::move(notification.error));
        } else {
            downstream_->OnCompleted();
        }
    }

    ObserverPtr<T> downstream_;
    std::deque<Notification> pending_;
    bool delivering_ = false;
};

}  // namespace Reactive::Detail
