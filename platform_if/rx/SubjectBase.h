#pragma once
// What every subject shares: the list of current observers, read by delivery as an immutable
// snapshot so that observers may subscribe, dispose or publish while a value is being delivered,
// and the stream's end, kept for observers that arrive later.

#include "platform_if/rx/Observable.h"

#include <mutex>

namespace Rx::Detail {

template <class T>
class SubjectCore {
  public:
    using Observers = std::vector<ObserverPtr<T>>;

    // The snapshot of observers to deliver a value to; null when the stream ended or none listen.
    std::shared_ptr<const Observers> Snapshot() const {
        std::lock_guard lock(mutex_);
        return observers_;
    }

    // Marks the end and returns the observers to tell; null when the stream had already ended.
    std::shared_ptr<const Observers> End(std::exception_ptr error) {
        std::lock_guard lock(mutex_);
        if (stopped_) return nullptr;
        stopped_ = true;
        error_ = std::move(error);
        auto observers = std::move(observers_);
        return observers ? observers : std::make_shared<const Observers>();
    }

    bool Add(const ObserverPtr<T>& observer) {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
        auto next = std::make_shared<Observers>(observers_ ? *observers_ : Observers{});
        next->push_back(observer);
        observers_ = std::move(next);
        return true;
    }

    void Remove(const IObserver<T>* observer) {
        std::lock_guard lock(mutex_);
        if (!observers_) return;
        auto next = std::make_shared<Observers>();
        next->reserve(observers_->size());
        bool removed = false;  // one subscription: the same observer may be subscribed twice
        for (const auto& o : *observers_) {
            if (!removed && o.get() == observer) {
                removed = true;
            } else {
                next->push_back(o);
            }
        }
        if (next->empty()) {
            observers_.reset();
        } else {
            observers_ = std::move(next);
        }
    }

    bool IsStopped() const {
        std::lock_guard lock(mutex_);
        return stopped_;
    }
    std::exception_ptr Error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    bool HasObservers() const {
        std::lock_guard lock(mutex_);
        return observers_ && !observers_->empty();
    }
    std::mutex& Mutex() const { return mutex_; }

    // In subscription order; an exception from an observer (a subscription without an error
    // handler rethrows its error) leaves at once, so the observers after it miss that
    // notification, and goes back to whoever called OnNext, OnError or OnCompleted.
    template <class Deliver>
    static void DeliverToAll(const Observers& observers, Deliver deliver) {
        for (const auto& observer : observers) deliver(*observer);
    }

    static void DeliverEnd(IObserver<T>& observer, const std::exception_ptr& error) {
        if (error) {
            observer.OnError(error);
        } else {
            observer.OnCompleted();
        }
    }
    static void DeliverEnd(const Observers& observers, const std::exception_ptr& error) {
        DeliverToAll(observers, [&error](IObserver<T>& observer) { DeliverEnd(observer, error); });
    }
    static void DeliverNext(const Observers& observers, const T& value) {
        DeliverToAll(observers, [&value](IObserver<T>& observer) { observer.OnNext(value); });
    }

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Observers> observers_;
    bool stopped_ = false;
    std::exception_ptr error_;
};

// The handle of one subject subscription; holds the subject weakly, so a forgotten handle keeps
// nothing alive.
template <class T, class Subject>
class SubjectSubscription final : public IDisposable {
  public:
    SubjectSubscription(std::weak_ptr<const Subject> subject, const IObserver<T>* observer)
        : subject_(std::move(subject)), observer_(observer) {}
    void Dispose() override {
        if (auto subject = subject_.lock()) subject->Unsubscribe(observer_);
        subject_.reset();
    }

  private:
    std::weak_ptr<const Subject> subject_;
    const IObserver<T>* observer_;
};

}  // namespace Rx::Detail
