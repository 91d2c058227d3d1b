/*
 * Cuts a stream by position or by content with small observers placed between the source and the
 * downstream observer. Calling an operator only captures its argument; the counter or the
 * predicate copy lives in the observer that Lift's callback makes. Observers that end early check
 * Stopped() on entry and call Stop() before their last notification, so a source that keeps
 * pushing is ignored.
 */
#pragma once
// Operators that end a stream early or skip its start. Those that end early also end their source
// subscription, so a per-frame or timer source stops at once. Included by Observable.h.

#include "platform_if/runtime/Throw.h"
#include "platform_if/rx/Observable.h"

namespace Reactive {
namespace Detail {

template <class T>
class TakeObserver final : public StoppingObserver<T, T> {
  public:
    TakeObserver(ObserverPtr<T> downstream, int64_t count)
        : StoppingObserver<T, T>(std::move(downstream)), remaining_(count) {}
    void OnNext(const T& value) override {
        if (this->Stopped()) return;
        // The count must start above zero, which Observable::Take sees to: from 2, the first value
        // leaves 1 and passes, the second leaves 0, passes and completes the stream. A start at 0
        // would step to -1 and miss the test.
        if (--remaining_ == 0) {
            // Stopping comes first, so that a value pushed from inside the downstream's OnNext is
            // dropped instead of counted.
            this->Stop();
            this->downstream_->OnNext(value);
            this->downstream_->OnCompleted();
        } else {
            this->downstream_->OnNext(value);
        }
    }

  private:
    int64_t remaining_;
};

template <class T>
class SkipObserver final : public OperatorObserver<T, T> {
  public:
    SkipObserver(ObserverPtr<T> downstream, int64_t count)
        : OperatorObserver<T, T>(std::move(downstream)), remaining_(count) {}
    void OnNext(const T& value) override {
        // A count of zero or less skips nothing, since the counter is then never above zero.
        if (remaining_ > 0) {
            --remaining_;
        } else {
            this->downstream_->OnNext(value);
        }
    }

  private:
    int64_t remaining_;
};

template <class T, class P>
class TakeWhileObserver final : public StoppingObserver<T, T> {
  public:
    TakeWhileObserver(ObserverPtr<T> downstream, const P& predicate)
        : StoppingObserver<T, T>(std::move(downstream)), predicate_(predicate) {}
    void OnNext(const T& value) override {
        if (this->Stopped()) return;
        if (predicate_(value)) {
            this->downstream_->OnNext(value);
        } else {
            // The value that fails the predicate is not delivered, and later values are not
            // tested.
            this->Stop();
            this->downstream_->OnCompleted();
        }
    }

  private:
    P predicate_;
};

template <class T>
class FirstObserver final : public StoppingObserver<T, T> {
  public:
    using StoppingObserver<T, T>::StoppingObserver;
    void OnNext(const T& value) override {
        if (this->Stopped()) return;
        this->Stop();
        this->downstream_->OnNext(value);
        this->downstream_->OnCompleted();
    }
    // Reaching the end without a value is an error here, not an empty stream.
    void OnCompleted() override {
        StoppingObserver<T, T>::OnError(
            System::InvalidOperationError("Sequence contains no elements."));
    }
};

}  // namespace Detail

template <class T>
Observable<T> Observable<T>::Take(int64_t count) const {
    // Completes at once without subscribing to the source, so the source's side effects do not
    // happen.
    if (count <= 0) {
        return Detail::MakeObservable<T>([](const ObserverPtr<T>& observer) {
            observer->OnCompleted();
            return Disposable::Empty();
        });
    }
    return Detail::Lift<T>(*this, [count](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::TakeObserver<T>>(down, count);
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int64_t count) const {
    return Detail::Lift<T>(*this, [count](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::SkipObserver<T>>(down, count);
    });
}

template <class T>
template <class P>
Observable<T> Observable<T>::TakeWhile(P predicate) const {
    return Detail::Lift<T>(*this, [predicate = std::move(predicate)](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::TakeWhileObserver<T, P>>(down, predicate);
    });
}

template <class T>
Observable<T> Observable<T>::First() const {
    return Detail::Lift<T>(*this, [](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::FirstObserver<T>>(down);
    });
}

}  // namespace Reactive
