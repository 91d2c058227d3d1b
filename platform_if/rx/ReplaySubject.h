#pragma once
// A subject that records what it delivers: each new observer first receives the recorded values
// (all of them, or the last `bufferSize`), then the end if there was one, then what comes later.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SubjectBase.h"

#include <cstddef>
#include <deque>
#include <limits>

namespace Rx {

template <class T>
class ReplaySubject final : public IObserver<T>,
                            public ObservableSource<T>,
                            public std::enable_shared_from_this<ReplaySubject<T>> {
  public:
    static constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();

    explicit ReplaySubject(std::size_t bufferSize = Unbounded) : bufferSize_(bufferSize) {}

    void OnNext(const T& value) override {
        std::shared_ptr<const typename Detail::SubjectCore<T>::Observers> observers;
        {
            std::lock_guard lock(mutex_);
            if (core_.IsStopped()) return;
            if (bufferSize_ > 0) {
                buffer_.push_back(value);
                if (buffer_.size() > bufferSize_) buffer_.pop_front();
            }
            observers = core_.Snapshot();
        }
        if (observers) {
            Detail::SubjectCore<T>::DeliverNext(*observers, value);
        }
    }
    void OnError(std::exception_ptr error) override { End(std::move(error)); }
    void OnCompleted() override { End(nullptr); }

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) const override {
        std::deque<T> recorded;
        bool live;
        {
            std::lock_guard lock(mutex_);
            recorded = buffer_;
            live = core_.Add(observer);
        }
        for (const auto& value : recorded) observer->OnNext(value);
        if (live) {
            return std::make_shared<Detail::SubjectSubscription<T, ReplaySubject>>(
                this->weak_from_this(), observer.get());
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

    const std::size_t bufferSize_;
    mutable std::mutex mutex_;
    std::deque<T> buffer_;
    mutable Detail::SubjectCore<T> core_;
};

}  // namespace Rx
