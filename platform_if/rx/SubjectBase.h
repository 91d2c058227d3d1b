#pragma once
// What every subject shares: the list of current observers, read by delivery as an immutable
// snapshot so that observers may subscribe, dispose or publish while a value is being delivered,
// and the stream's end, kept for observers that arrive later.

#include "platform_if/rx/Observable.h"

#include <algorithm>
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
        std::copy_if(observers_->begin(), observers_->end(), std::back_inserter(*next),
                     [observer](const ObserverPtr<T>& o) { return o.get() != observer; });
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

    static void DeliverEnd(const Observers& observers, const std::exception_ptr& error) {
        for (const auto& observer : observers) {
            if (error) {
                observer->OnError(error);
            } else {
                observer->OnCompleted();
            }
        }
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
