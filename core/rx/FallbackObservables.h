#pragma once
// The operator classes of the single-value stream library. Each subscribes to its source and
// returns that subscription as its handle; a fallback, once switched to, receives the subscriber
// itself and is not joined to that handle. Operators that read their source as a single value end
// the subscriber's stream at the first value (SwitchIfEmpty, SwitchIfError, CatchErrorWhere).

#include "core/maybe/Maybe.h"
#include "core/rx/MaybeNullValueException.h"
#include "platform_if/rx/Rx.h"

#include <exception>
#include <functional>

namespace Norvale::VantaReactiveX::Observables {

template <class T>
using Fallback = std::function<::Reactive::Observable<T>()>;
using ErrorPredicate = std::function<bool(std::exception_ptr)>;
using ErrorTransform = std::function<std::exception_ptr(std::exception_ptr)>;

namespace Detail {

// The shared shape: a value ends the subscriber's stream; completion and errors are decided by
// `OnEnd`, which may switch to the fallback.
template <class T, class Decide>
class SingleValueObserver final : public ::Reactive::IObserver<T> {
  public:
    SingleValueObserver(::Reactive::ObserverPtr<T> downstream, Fallback<T> other, Decide decide)
        : downstream_(std::move(downstream)),
          other_(std::move(other)),
          decide_(std::move(decide)) {}

    void OnNext(const T& value) override {
        // Per subscription, so that a second subscription to one operator still switches.
        hasValue_ = true;
        downstream_->OnNext(value);
        downstream_->OnCompleted();
    }
    void OnError(std::exception_ptr error) override {
        if (decide_.SwitchOnError(error)) {
            SwitchToFallback();
        } else {
            downstream_->OnError(std::move(error));
        }
    }
    void OnCompleted() override {
        if (decide_.SwitchOnCompletion(hasValue_)) {
            SwitchToFallback();
        } else if (decide_.CompleteOnCompletion(hasValue_)) {
            downstream_->OnCompleted();
        }
    }

  private:
    void SwitchToFallback() { other_().Source()->Subscribe(downstream_); }

    ::Reactive::ObserverPtr<T> downstream_;
    Fallback<T> other_;
    Decide decide_;
    bool hasValue_ = false;
};

template <class T, class Decide>
::Reactive::DisposablePtr SubscribeSingleValue(const ::Reactive::Observable<T>& source,
                                               const ::Reactive::ObserverPtr<T>& observer,
                                               const Fallback<T>& other, Decide decide) {
    return source.Source()->Subscribe(
        std::make_shared<SingleValueObserver<T, Decide>>(observer, other, std::move(decide)));
}

inline bool IsMaybeNullValue(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const MaybeNullValueException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Detail

// Switches to `other()` when the source completes without a value or fails with
// MaybeNullValueException; any other error reaches the subscriber.
template <class T>
class SwitchIfEmptyObservable final : public ::Reactive::ObservableSource<T> {
  public:
    SwitchIfEmptyObservable(::Reactive::Observable<T> source, Fallback<T> other)
        : source_(std::move(source)), other_(std::move(other)) {}

    ::Reactive::DisposablePtr Subscribe(const ::Reactive::ObserverPtr<T>& observer) const override {
        struct Decide {
            bool SwitchOnError(const std::exception_ptr& e) const {
                return Detail::IsMaybeNullValue(e);
            }
            bool SwitchOnCompletion(bool hasValue) const { return !hasValue; }
            bool CompleteOnCompletion(bool) const { return false; }
        };
        return Detail::SubscribeSingleValue(source_, observer, other_, Decide{});
    }

  private:
    ::Reactive::Observable<T> source_;
    Fallback<T> other_;
};

// Switches to `other()` on any error of the source.
template <class T>
class SwitchIfErrorObservable final : public ::Reactive::ObservableSource<T> {
  public:
    SwitchIfErrorObservable(::Reactive::Observable<T> source, Fallback<T> other)
        : source_(std::move(source)), other_(std::move(other)) {}

    ::Reactive::DisposablePtr Subscribe(const ::Reactive::ObserverPtr<T>& observer) const override {
        struct Decide {
            bool SwitchOnError(const std::exception_ptr&) const { return true; }
            bool SwitchOnCompletion(bool) const { return false; }
            bool CompleteOnCompletion(bool) const { return true; }
        };
        return Detail::SubscribeSingleValue(source_, observer, other_, Decide{});
    }

  private:
    ::Reactive::Observable<T> source_;
    Fallback<T> other_;
};

// Switches to `other()` on an error for which `predicate` holds; passes the same error otherwise.
template <class T>
class CatchErrorWhereObservable final : public ::Reactive::ObservableSource<T> {
  public:
    CatchErrorWhereObservable(::Reactive::Observable<T> source, Fallback<T> other,
                              ErrorPredicate predicate)
        : source_(std::move(source)), other_(std::move(other)), predicate_(std::move(predicate)) {}

    ::Reactive::DisposablePtr Subscribe(const ::Reactive::ObserverPtr<T>& observer) const override {
        struct Decide {
            ErrorPredicate predicate;
            bool SwitchOnError(const std::exception_ptr& e) const { return predicate(e); }
            bool SwitchOnCompletion(bool) const { return false; }
            bool CompleteOnCompletion(bool) const { return true; }
        };
        return Detail::SubscribeSingleValue(source_, observer, other_, Decide{predicate_});
    }

  private:
    ::Reactive::Observable<T> source_;
    Fallback<T> other_;
    ErrorPredicate predicate_;
};

// Passes every value and the completion; replaces an error by `transform(error)`.
template <class T>
class SelectErrorObservable final : public ::Reactive::ObservableSource<T> {
  public:
    SelectErrorObservable(::Reactive::Observable<T> source, ErrorTransform transform)
        : source_(std::move(source)), _transform(std::move(transform)) {}

    ::Reactive::DisposablePtr Subscribe(const ::Reactive::ObserverPtr<T>& observer) const override {
        class Observer final : public ::Reactive::IObserver<T> {
          public:
            Observer(::Reactive::ObserverPtr<T> downstream, ErrorTransform transform)
                : downstream_(std::move(downstream)), transform_(std::move(transform)) {}
            void OnNext(const T& value) override { downstream_->OnNext(value); }
            void OnError(std::exception_ptr error) override {
                downstream_->OnError(transform_(std::move(error)));
            }
            void OnCompleted() override { downstream_->OnCompleted(); }

          private:
            ::Reactive::ObserverPtr<T> downstream_;
            ErrorTransform transform_;
        };
        return source_.Source()->Subscribe(std::make_shared<Observer>(observer, _transform));
    }

  private:
    ::Reactive::Observable<T> source_;
    ErrorTransform _transform;
};

// Maps each value to a Maybe: a present answer is delivered, the first absent one ends the stream.
template <class T, class U>
class SelectMaybeObservable final : public ::Reactive::ObservableSource<U> {
  public:
    SelectMaybeObservable(::Reactive::Observable<T> source,
                          std::function<Functional::Maybe::Maybe<U>(const T&)> other)
        : _source(std::move(source)), _other(std::move(other)) {}

    ::Reactive::DisposablePtr Subscribe(const ::Reactive::ObserverPtr<U>& observer) const override {
        class Observer final : public ::Reactive::IObserver<T> {
          public:
            Observer(::Reactive::ObserverPtr<U> downstream,
                     std::function<Functional::Maybe::Maybe<U>(const T&)> other)
                : downstream_(std::move(downstream)), other_(std::move(other)) {}
            void OnNext(const T& value) override {
                const Functional::Maybe::Maybe<U> answer = other_(value);
                if (answer.HasValue()) {
                    downstream_->OnNext(answer.Value());
                } else {
                    downstream_->OnCompleted();
                }
            }
            void OnError(std::exception_ptr error) override {
                downstream_->OnError(std::move(error));
            }
            void OnCompleted() override { downstream_->OnCompleted(); }

          private:
            ::Reactive::ObserverPtr<U> downstream_;
            std::function<Functional::Maybe::Maybe<U>(const T&)> other_;
        };
        return _source.Source()->Subscribe(std::make_shared<Observer>(observer, _other));
    }

  private:
    ::Reactive::Observable<T> _source;
    std::function<Functional::Maybe::Maybe<U>(const T&)> _other;
};

}  // namespace Norvale::VantaReactiveX::Observables
