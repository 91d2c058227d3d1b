#pragma once
// A subject that delivers only its last value, and only when it completes (an error instead passes
// the error); an observer arriving after the end receives the same.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SubjectBase.h"

#include <optional>

namespace Rx {

template <class T>
class AsyncSubject final : public IObserver<T>,
                           public ObservableSource<T>,
                           public std::enable_shared_from_this<AsyncSubject<T>> {
  public:
    void OnNext(const T& value) override {
        std::lock_guard lock(mutex_);
        if (!core_.IsStopped()) last_ = value;
    }
    void OnError(std::exception_ptr error) override {
        std::shared_ptr<const typename Detail::SubjectCore<T>::Observers> observers;
        {
            std::lock_guard lock(mutex_);
            observers = core_.End(error);
        }
        if (observers) Detail::SubjectCore<T>::DeliverEnd(*observers, error);
    }
    void OnCompleted() override {
        std::shared_ptr<const typename Detail::SubjectCore<T>::Observers> observers;
        std::optional<T> last;
        {
            std::lock_guard lock(mutex_);
            observers = core_.End(nullptr);
            last = last_;
        }
        if (!observers) return;
        Detail::SubjectCore<T>::DeliverToAll(*observers, [&last](IObserver<T>& observer) {
            if (last) observer.OnNext(*last);
            observer.OnCompleted();
        });
    }

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) const override {
        std::optional<T> last;
        {
            std::lock_guard lock(mutex_);
            if (core_.Add(observer)) {
                return std::make_shared<Detail::SubjectSubscription<T, AsyncSubject>>(
                    this->weak_from_this(), observer.get());
            }
            last = last_;
        }
        if (const auto error = core_.Error()) {
            observer->OnError(error);
        } else {
            if (last) observer->OnNext(*last);
            observer->OnCompleted();
        }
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
    mutable std::mutex mutex_;
    std::optional<T> last_;
    mutable Detail::SubjectCore<T> core_;
};

}  // namespace Rx
