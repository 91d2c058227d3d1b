#pragma once
// A stream that the program feeds by hand: every value given to OnNext goes to the observers
// subscribed at that moment. After OnCompleted or OnError, later observers receive only that end.
//
//   auto clicks = std::make_shared<Rx::Subject<Rx::Unit>>();
//   auto handle = clicks->AsObservable().Subscribe([](Rx::Unit) { ... });
//   clicks->OnNext(Rx::Unit{});

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SubjectBase.h"

namespace Rx {

template <class T>
class Subject final : public IObserver<T>,
                      public ObservableSource<T>,
                      public std::enable_shared_from_this<Subject<T>> {
  public:
    void OnNext(const T& value) override {
        if (const auto observers = core_.Snapshot()) {
            Detail::SubjectCore<T>::DeliverNext(*observers, value);
        }
    }
    void OnError(std::exception_ptr error) override { End(std::move(error)); }
    void OnCompleted() override { End(nullptr); }

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) const override {
        if (core_.Add(observer)) {
            return std::make_shared<Detail::SubjectSubscription<T, Subject>>(this->weak_from_this(),
                                                                             observer.get());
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
        if (const auto observers = core_.End(error)) {
            Detail::SubjectCore<T>::DeliverEnd(*observers, error);
        }
    }

    mutable Detail::SubjectCore<T> core_;
};

template <class T>
using SubjectPtr = std::shared_ptr<Subject<T>>;

}  // namespace Rx
