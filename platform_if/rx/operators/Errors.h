/*
 * Keeps a subscriber supplied when a stream fails. The Catch overloads turn their handler into a
 * recover function that returns a replacement stream or nothing, and CatchState asks it when the
 * source fails; Retry uses RetryState, which subscribes to the same source again through the
 * Trampoline. Both keep the current subscription in a SerialDisposable and return it as the
 * handle, with ownership of the whole state. When the source ends without a successor they dispose
 * it, which also breaks the cycle between state and observer.
 */
#pragma once
// Operators that recover from a stream's error. Included by Observable.h.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SerialDisposable.h"

namespace Reactive {
namespace Detail {

// Passes values through; on an error, asks `recover` for a stream to continue with (or nothing, to
// pass the error on) and subscribes the same downstream to it.
template <class T, class Recover>
class CatchState final : public std::enable_shared_from_this<CatchState<T, Recover>> {
  public:
    CatchState(ObserverPtr<T> downstream, const Recover& recover)
        : downstream_(std::move(downstream)), recover_(recover) {}

    DisposablePtr Start(const std::shared_ptr<const ObservableSource<T>>& source) {
        auto self = this->shared_from_this();
        serial_.SetDisposable(source->Subscribe(std::make_shared<Observer>(self)));
        return DisposablePtr(self, &serial_);
    }

  private:
    class Observer final : public OperatorObserver<T, T> {
      public:
        // The base class is initialised before state_, so downstream_ is read before state is
        // moved from.
        explicit Observer(std::shared_ptr<CatchState> state)
            : OperatorObserver<T, T>(state->downstream_), state_(std::move(state)) {}
        void OnNext(const T& value) override { this->downstream_->OnNext(value); }
        void OnError(std::exception_ptr error) override {
            std::optional<Observable<T>> next = state_->recover_(error);
            if (!next) {
                this->downstream_->OnError(std::move(error));
                state_->serial_.Dispose();
                return;
            }
            // The downstream itself subscribes to the replacement, so an error from that stream
            // passes straight on and is not offered to recover_ again.
            state_->serial_.SetDisposable(next->Source()->Subscribe(this->downstream_));
        }
        // The source subscription holds this observer, which holds the state that holds the
        // subscription: once the stream has ended, the state lets go of it.
        void OnCompleted() override {
            this->downstream_->OnCompleted();
            state_->serial_.Dispose();
        }

      private:
        std::shared_ptr<CatchState> state_;
    };

    ObserverPtr<T> downstream_;
    Recover recover_;
    SerialDisposable serial_;
};

template <class T, class Recover>
Observable<T> CatchWith(std::shared_ptr<const ObservableSource<T>> source, Recover recover) {
    return MakeObservable<T>(
        [source = std::move(source), recover = std::move(recover)](const ObserverPtr<T>& observer) {
            auto state = std::make_shared<CatchState<T, Recover>>(observer, recover);
            return state->Start(source);
        });
}

// Resubscribes to the source after each error until `count` subscriptions have failed (-1: never
// gives up); then the last error passes on.
template <class T>
class RetryState final : public std::enable_shared_from_this<RetryState<T>> {
  public:
    RetryState(ObserverPtr<T> downstream, std::shared_ptr<const ObservableSource<T>> source,
               int64_t count)
        : downstream_(std::move(downstream)), source_(std::move(source)), remaining_(count) {}

    void SubscribeAgain() {
        // A source that fails inside Subscribe calls back here while the step still runs; the
        // trampoline then loops instead of nesting, so endless retries of such a source do not
        // exhaust the stack.
        trampoline_.Run([this] {
            // Without this test an endless Retry over such a source would go on after the
            // downstream has stopped.
            if (serial_.IsDisposed() || downstream_->IsStopped()) return;
            // Counts the subscription about to be made: Retry(3) goes 3, 2, 1, 0, and the third
            // failure finds 0 and passes its error on. A negative count stays as it is, so it
            // never reaches 0.
            if (remaining_ > 0) --remaining_;
            serial_.SetDisposable(
                source_->Subscribe(std::make_shared<Observer>(this->shared_from_this())));
        });
    }

    DisposablePtr Handle() { return DisposablePtr(this->shared_from_this(), &serial_); }

  private:
    class Observer final : public IObserver<T> {
      public:
        explicit Observer(std::shared_ptr<RetryState> state) : state_(std::move(state)) {}
        void OnNext(const T& value) override { state_->downstream_->OnNext(value); }
        void OnError(std::exception_ptr error) override {
            if (state_->remaining_ == 0) {
                state_->downstream_->OnError(std::move(error));
                state_->serial_.Dispose();
            } else {
                state_->SubscribeAgain();
            }
        }
        void OnCompleted() override {
            state_->downstream_->OnCompleted();
            state_->serial_.Dispose();
        }
        bool IsStopped() const noexcept override { return state_->downstream_->IsStopped(); }

      private:
        std::shared_ptr<RetryState> state_;
    };

    ObserverPtr<T> downstream_;
    std::shared_ptr<const ObservableSource<T>> source_;
    int64_t remaining_;
    SerialDisposable serial_;
    Trampoline trampoline_;
};

}  // namespace Detail

template <class T>
template <class E, class F>
Observable<T> Observable<T>::Catch(F handler) const {
    if constexpr (std::is_void_v<E>) {
        // With E void the handler receives the exception_ptr itself and is asked about every
        // error.
        return Detail::CatchWith<T>(
            source_, [handler = std::move(handler)](const std::exception_ptr& error) mutable {
                return std::optional<Observable<T>>(handler(error));
            });
    } else {
        return Detail::CatchWith<T>(
            source_, [handler = std::move(handler)](const std::exception_ptr& error) mutable {
                try {
                    // Rethrowing is the way to test the type inside an exception_ptr; catching by
                    // const reference also matches classes derived from E. The handler runs within
                    // the catch block, while matched is alive.
                    std::rethrow_exception(error);
                } catch (const E& matched) {
                    return std::optional<Observable<T>>(handler(matched));
                } catch (...) {
                    // An error of another type yields an empty optional, which makes CatchState
                    // pass it on unchanged.
                    return std::optional<Observable<T>>();
                }
            });
    }
}

template <class T>
template <class P, class F>
Observable<T> Observable<T>::Catch(P predicate, F handler) const {
    return Detail::CatchWith<T>(
        source_, [predicate = std::move(predicate),
                  handler = std::move(handler)](const std::exception_ptr& error) mutable {
            if (!predicate(error)) return std::optional<Observable<T>>();
            return std::optional<Observable<T>>(handler(error));
        });
}

template <class T>
Observable<T> Observable<T>::Retry() const {
    return Retry(-1);
}

template <class T>
Observable<T> Observable<T>::Retry(int64_t count) const {
    auto source = source_;
    return Detail::MakeObservable<T>(
        [source = std::move(source), count](const ObserverPtr<T>& observer) {
            // Retry(0) still subscribes once, without any state, so its result matches Retry(1):
            // the first error passes on.
            if (count == 0) return source->Subscribe(observer);
            auto state = std::make_shared<Detail::RetryState<T>>(observer, source, count);
            state->SubscribeAgain();
            return state->Handle();
        });
}

}  // namespace Reactive
