#pragma once
// Streams made from values, functions and errors. Each runs anew for every subscription.
//
//   auto answer = Reactive::Create<int>([](const Reactive::ObserverPtr<int>& observer) {
//       observer->OnNext(42);
//       observer->OnCompleted();
//       return Reactive::Disposable::Empty();
//   });

#include "platform_if/rx/Observable.h"

#include <atomic>

namespace Reactive {
namespace Detail {

// The observer handed to a Create function: it keeps the contract for code that does not, and
// ends what the function returned as soon as the stream ends.
template <class T>
class CreateObserver final : public IObserver<T>, public IDisposable {
  public:
    explicit CreateObserver(ObserverPtr<T> downstream) : downstream_(std::move(downstream)) {}
    void OnNext(const T& value) override {
        if (!stopped_.load(std::memory_order_acquire)) downstream_->OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (stopped_.exchange(true)) return;
        downstream_->OnError(std::move(error));
        resource_.Dispose();
    }
    void OnCompleted() override {
        if (stopped_.exchange(true)) return;
        downstream_->OnCompleted();
        resource_.Dispose();
    }
    void Dispose() override {
        stopped_.store(true, std::memory_order_release);
        resource_.Dispose();
    }
    bool IsStopped() const noexcept override {
        return stopped_.load(std::memory_order_acquire) || downstream_->IsStopped();
    }
    void SetResource(DisposablePtr resource) { resource_.Set(std::move(resource)); }

  private:
    ObserverPtr<T> downstream_;
    std::atomic<bool> stopped_{false};
    SingleAssignmentDisposable resource_;
};

}  // namespace Detail

// `subscribe(const ObserverPtr<T>&)` runs for each subscription and returns the handle that ends
// what it started (or nothing, when there is nothing to end).
template <class T, class F>
Observable<T> Create(F subscribe) {
    return Detail::MakeObservable<T>(
        [subscribe = std::move(subscribe)](const ObserverPtr<T>& observer) {
            auto safe = std::make_shared<Detail::CreateObserver<T>>(observer);
            if constexpr (std::is_void_v<std::invoke_result_t<const F&, const ObserverPtr<T>&>>) {
                subscribe(ObserverPtr<T>(safe));
                safe->SetResource(nullptr);
            } else {
                safe->SetResource(subscribe(ObserverPtr<T>(safe)));
            }
            return DisposablePtr(std::move(safe));
        });
}

template <class T>
Observable<std::decay_t<T>> Return(T value) {
    using V = std::decay_t<T>;
    return Detail::MakeObservable<V>([value = V(std::move(value))](const ObserverPtr<V>& observer) {
        observer->OnNext(value);
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

inline Observable<Unit> ReturnUnit() {
    return Return(Unit{});
}

template <class T>
Observable<T> Empty() {
    return Detail::MakeObservable<T>([](const ObserverPtr<T>& observer) {
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

template <class T>
Observable<T> Never() {
    return Detail::MakeObservable<T>([](const ObserverPtr<T>&) { return Disposable::Empty(); });
}

template <class T>
Observable<T> Throw(std::exception_ptr error) {
    return Detail::MakeObservable<T>([error = std::move(error)](const ObserverPtr<T>& observer) {
        observer->OnError(error);
        return Disposable::Empty();
    });
}

template <class T, class E>
requires(!std::is_same_v<std::decay_t<E>, std::exception_ptr>) Observable<T> Throw(E error) {
    return Throw<T>(std::make_exception_ptr(std::move(error)));
}

// Calls `factory` (returning an Observable) at each subscription and subscribes to its result; an
// exception from the factory becomes the stream's error.
template <class F>
Observable<typename ResultOf<F&>::ValueType> Defer(F factory) {
    using T = typename ResultOf<F&>::ValueType;
    return Detail::MakeObservable<T>(
        [factory = std::move(factory)](const ObserverPtr<T>& observer) {
            std::optional<Observable<T>> source;
            try {
                source = factory();
            } catch (...) {
                observer->OnError(std::current_exception());
                return Disposable::Empty();
            }
            return source->Source()->Subscribe(observer);
        });
}

// The integers start, start + 1, ... (count of them), then completion.
inline Observable<int> Range(int start, int count) {
    return Detail::MakeObservable<int>([start, count](const ObserverPtr<int>& observer) {
        for (int i = 0; i < count; ++i) {
            if (observer->IsStopped()) return Disposable::Empty();
            observer->OnNext(start + i);
        }
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

}  // namespace Reactive
