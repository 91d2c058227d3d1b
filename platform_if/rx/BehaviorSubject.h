#pragma once
// A subject with a current value: a new observer receives it at once, then every later value.
// After the end, a new observer receives only the end.

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SubjectBase.h"

namespace Rx {

template <class T>
class BehaviorSubject final : public IObserver<T>,
                              public ObservableSource<T>,
                              public std::enable_shared_from_this<BehaviorSubject<T>> {
  public:
    explicit BehaviorSubject(T initial) : value_(std::move(initial)) {}

    // The latest value; after an error, throws that error.
    T Value() const {
        std::lock_guard lock(mutex_);
        if (const auto error = core_.Error()) std::rethrow_exception(error);
        return value_;
    }

    void OnNext(const T& value) override {
        std::shared_ptr<const typename Detail::SubjectCore<T>::Observers> observers;
        {
            std::lock_guard lock(mutex_);
            if (core_.IsStopped()) return;
            value_ = value;
            observers = core_.Snapshot();
        }
        if (observers) {
            Detail::SubjectCore<T>::DeliverNext(*observers, value);
        }
    }
    void OnError(std::exception_ptr error) override { End(std::move(error)); }
    void OnCompleted() override { End(nullptr); }

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) const override {
        std::optional<T> current;
        {
            std::lock_guard lock(mutex_);
            if (core_.Add(observer)) current = value_;
        }
        if (current) {
            auto subscription = std::make_shared<Detail::SubjectSubscription<T, BehaviorSubject>>(
                this->weak_from_this(), observer.get());
            observer->OnNext(*current);
            return subscription;
        }
        Detail::SubjectCore<T>::DeliverEnd(*observer, core_.Error());
        return Disposable::Empty();
    }

    template <class... Handlers>
    DisposablePtr Subscribe(Handlers&&... handlers) const {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

    Observable<T> AsObservable() const { return Observable<T>(this->shared_from_this()); }
    bool HasObservers() const { return core_.HasObservers(); }
    void Unsubscribe(const IObserver<T>* observer) const { core_.Remove(observer); }

  private:
    void End(std::exception_ptr error) {
        std::shared_ptr<const typename Detail::SubjectCore<T>::Observers> observers;
        {
            std::lock_guard lock(mutex_);
            observers = core_.End(error);
        }
        if (observers) Detail::SubjectCore<T>::DeliverEnd(*observers, error);
    }

    mutable std::mutex mutex_;
    T value_;
    mutable Detail::SubjectCore<T> core_;
};

}  // namespace Rx
