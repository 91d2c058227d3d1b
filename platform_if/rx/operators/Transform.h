/*
 * Changes, filters, accumulates or watches values as they pass. An operator stores its arguments
 * in a callback, and that callback builds an observer with its own copies, so accumulated state
 * and mutable function objects are not shared between subscriptions. Selectors, predicates,
 * accumulators and Do's actions run inside TryUserCode, and a false result means that nothing more
 * is sent for that notification. Downstream calls stay outside it, so a failure there is not taken
 * for one of the user's function. StartWith and Finally build their subscription by hand, because
 * they act before subscribing or on disposal.
 */
#pragma once
// Operators that map, filter, accumulate and observe the values of one stream. Included by
// Observable.h; include that instead.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Observable.h"

#include <atomic>
#include <optional>

namespace Reactive {
namespace Detail {

template <class T, class U, class F>
class SelectObserver final : public StoppingObserver<T, U> {
  public:
    SelectObserver(ObserverPtr<U> downstream, const F& selector)
        : StoppingObserver<T, U>(std::move(downstream)), selector_(selector) {}
    void OnNext(const T& value) override {
        if (this->Stopped()) return;
        // The optional lets U lack a default constructor and carries the result out of the lambda,
        // so that delivery can happen outside TryUserCode.
        std::optional<U> mapped;
        if (this->TryUserCode([&] { mapped.emplace(selector_(value)); })) {
            this->downstream_->OnNext(*mapped);
        }
    }

  private:
    F selector_;
};

template <class T, class P>
class WhereObserver final : public StoppingObserver<T, T> {
  public:
    WhereObserver(ObserverPtr<T> downstream, const P& predicate)
        : StoppingObserver<T, T>(std::move(downstream)), predicate_(predicate) {}
    void OnNext(const T& value) override {
        if (this->Stopped()) return;
        bool passes = false;
        // Both tests are needed: the first is false when the predicate failed, the second when it
        // ran and rejected the value.
        if (this->TryUserCode([&] { passes = predicate_(value); }) && passes) {
            this->downstream_->OnNext(value);
        }
    }

  private:
    P predicate_;
};

// Sends each intermediate result. The seed itself is not sent: adding 1 and 2 to a seed of 10
// gives 11 and 13, while without a seed the same values give 1 and 3.
template <class T, class A, class F>
class ScanObserver final : public StoppingObserver<T, A> {
  public:
    ScanObserver(ObserverPtr<A> downstream, std::optional<A> seed, const F& accumulator)
        : StoppingObserver<T, A>(std::move(downstream)),
          state_(std::move(seed)),
          accumulator_(accumulator) {}
    void OnNext(const T& value) override {
        if (this->Stopped()) return;
        // The seeded overload always fills state_, so the other branch serves the seedless one,
        // where A is T. It is compiled conditionally because a seeded A need not be constructible
        // from T.
        if (state_) {
            if (!this->TryUserCode([&] { state_ = accumulator_(*state_, value); })) return;
        } else if constexpr (std::is_constructible_v<A, const T&>) {
            state_ = value;  // no seed: the first value starts the accumulation
        }
        this->downstream_->OnNext(*state_);
    }

  private:
    std::optional<A> state_;
    F accumulator_;
};

// Joins each value with the one before it: 1, 2, 3 gives (1, 2) and (2, 3). A stream of a single
// value gives no pair.
template <class T>
class PairwiseObserver final : public OperatorObserver<T, Pair<T>> {
  public:
    using OperatorObserver<T, Pair<T>>::OperatorObserver;
    void OnNext(const T& value) override {
        if (previous_) {
            Pair<T> pair{std::move(*previous_), value};
            // The old value has been moved out, so it is replaced at once, and before delivery: a
            // value pushed from inside the downstream's OnNext must pair with this one.
            previous_ = value;
            this->downstream_->OnNext(pair);
        } else {
            previous_ = value;
        }
    }

  private:
    std::optional<T> previous_;
};

template <class T>
class DefaultIfEmptyObserver final : public OperatorObserver<T, T> {
  public:
    DefaultIfEmptyObserver(ObserverPtr<T> downstream, const T& value)
        : OperatorObserver<T, T>(std::move(downstream)), value_(value) {}
    void OnNext(const T& value) override {
        hasValue_ = true;
        this->downstream_->OnNext(value);
    }
    void OnCompleted() override {
        // The default is sent on completion only. A stream that fails before its first value
        // passes its error on without it.
        if (!hasValue_) this->downstream_->OnNext(value_);
        this->downstream_->OnCompleted();
    }

  private:
    T value_;
    bool hasValue_ = false;
};

// Runs an action ahead of each notification. The downstream sees the notification only if its
// action succeeded, so a failing onCompleted_ keeps the normal completion from being sent.
template <class T, class N, class E, class C>
class DoObserver final : public StoppingObserver<T, T> {
  public:
    DoObserver(ObserverPtr<T> downstream, const N& onNext, const E& onError, const C& onCompleted)
        : StoppingObserver<T, T>(std::move(downstream)),
          onNext_(onNext),
          onError_(onError),
          onCompleted_(onCompleted) {}
    void OnNext(const T& value) override {
        if (this->Stopped()) return;
        if (this->TryUserCode([&] { onNext_(value); })) this->downstream_->OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (this->Stopped()) return;
        // The action sees the error by reference and the same error is then forwarded, so Do
        // observes a failure without handling it.
        if (this->TryUserCode([&] { onError_(error); })) StoppingObserver<T, T>::OnError(error);
    }
    void OnCompleted() override {
        if (this->Stopped()) return;
        if (this->TryUserCode([&] { onCompleted_(); })) StoppingObserver<T, T>::OnCompleted();
    }

  private:
    N onNext_;
    E onError_;
    C onCompleted_;
};

// With these empty callbacks the shorter Do overloads share DoObserver. The call operator is
// itself a template, so the type does not depend on the stream's value type.
struct IgnoreValue {
    template <class T>
    void operator()(const T&) const noexcept {}
};
struct IgnoreError {
    void operator()(const std::exception_ptr&) const noexcept {}
};

// Runs the action once, whichever comes first: the end of the stream or the disposal.
template <class F>
class FinallyState final : public IDisposable {
  public:
    explicit FinallyState(F action) : action_(std::move(action)) {}
    void Run() {
        // The exchange gives false to one caller only, even when the end and the disposal come
        // from different threads. The flag is set before the action runs, so an action that
        // disposes its own subscription does not start itself again.
        if (!ran_.exchange(true)) action_();
    }
    void Dispose() override { Run(); }

  private:
    F action_;
    std::atomic<bool> ran_{false};
};

template <class T, class F>
class FinallyObserver final : public OperatorObserver<T, T> {
  public:
    FinallyObserver(ObserverPtr<T> downstream, std::shared_ptr<FinallyState<F>> state)
        : OperatorObserver<T, T>(std::move(downstream)), state_(std::move(state)) {}
    void OnNext(const T& value) override { this->downstream_->OnNext(value); }
    void OnError(std::exception_ptr error) override {
        // The action runs after the downstream has handled the ending. If the downstream throws,
        // the action still runs and the exception then continues to the source.
        try {
            this->downstream_->OnError(std::move(error));
        } catch (...) {
            state_->Run();
            throw;
        }
        state_->Run();
    }
    void OnCompleted() override {
        try {
            this->downstream_->OnCompleted();
        } catch (...) {
            state_->Run();
            throw;
        }
        state_->Run();
    }

  private:
    std::shared_ptr<FinallyState<F>> state_;
};

}  // namespace Detail

template <class T>
template <class F>
Observable<ResultOf<F&, const T&>> Observable<T>::Select(F selector) const {
    using U = ResultOf<F&, const T&>;
    return Detail::Lift<U>(*this, [selector = std::move(selector)](const ObserverPtr<U>& down) {
        return std::make_shared<Detail::SelectObserver<T, U, F>>(down, selector);
    });
}

template <class T>
template <class P>
Observable<T> Observable<T>::Where(P predicate) const {
    return Detail::Lift<T>(*this, [predicate = std::move(predicate)](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::WhereObserver<T, P>>(down, predicate);
    });
}

template <class T>
template <class A, class F>
Observable<A> Observable<T>::Scan(A seed, F accumulator) const {
    // The seed is copied for each subscription, so a second subscriber starts from the original
    // seed and not from the first one's total.
    return Detail::Lift<A>(*this, [seed = std::move(seed), accumulator = std::move(accumulator)](
                                      const ObserverPtr<A>& down) {
        return std::make_shared<Detail::ScanObserver<T, A, F>>(down, seed, accumulator);
    });
}

template <class T>
template <class F>
Observable<T> Observable<T>::Scan(F accumulator) const {
    return Detail::Lift<T>(
        *this, [accumulator = std::move(accumulator)](const ObserverPtr<T>& down) {
            return std::make_shared<Detail::ScanObserver<T, T, F>>(down, std::nullopt, accumulator);
        });
}

template <class T>
Observable<Pair<T>> Observable<T>::Pairwise() const {
    return Detail::Lift<Pair<T>>(*this, [](const ObserverPtr<Pair<T>>& down) {
        return std::make_shared<Detail::PairwiseObserver<T>>(down);
    });
}

template <class T>
Observable<T> Observable<T>::StartWith(T value) const {
    auto source = source_;
    return Detail::MakeObservable<T>(
        [source = std::move(source), value = std::move(value)](const ObserverPtr<T>& observer) {
            // Sent before subscribing, so it comes ahead of values that the source pushes from
            // inside Subscribe.
            observer->OnNext(value);
            return source->Subscribe(observer);
        });
}

template <class T>
Observable<T> Observable<T>::DefaultIfEmpty(T value) const {
    return Detail::Lift<T>(*this, [value = std::move(value)](const ObserverPtr<T>& down) {
        return std::make_shared<Detail::DefaultIfEmptyObserver<T>>(down, value);
    });
}

template <class T>
Observable<Unit> Observable<T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

template <class T>
template <class OnNextF>
Observable<T> Observable<T>::Do(OnNextF onNext) const {
    return Do(std::move(onNext), Detail::IgnoreError{}, Detail::IgnoreCompletion{});
}

template <class T>
template <class OnNextF, class OnErrorF>
Observable<T> Observable<T>::Do(OnNextF onNext, OnErrorF onError) const {
    return Do(std::move(onNext), std::move(onError), Detail::IgnoreCompletion{});
}

template <class T>
template <class OnNextF, class OnErrorF, class OnCompletedF>
Observable<T> Observable<T>::Do(OnNextF onNext, OnErrorF onError, OnCompletedF onCompleted) const {
    return Detail::Lift<T>(
        *this, [onNext = std::move(onNext), onError = std::move(onError),
                onCompleted = std::move(onCompleted)](const ObserverPtr<T>& down) {
            return std::make_shared<Detail::DoObserver<T, OnNextF, OnErrorF, OnCompletedF>>(
                down, onNext, onError, onCompleted);
        });
}

template <class T>
template <class F>
Observable<T> Observable<T>::DoOnError(F onError) const {
    return Do(Detail::IgnoreValue{}, std::move(onError), Detail::IgnoreCompletion{});
}

template <class T>
template <class F>
Observable<T> Observable<T>::DoOnCompleted(F onCompleted) const {
    return Do(Detail::IgnoreValue{}, Detail::IgnoreError{}, std::move(onCompleted));
}

template <class T>
template <class F>
Observable<T> Observable<T>::Finally(F action) const {
    auto source = source_;
    return Detail::MakeObservable<T>(
        [source = std::move(source), action = std::move(action)](const ObserverPtr<T>& observer) {
            // One state per subscription, shared by the observer and the returned handle, so the
            // action runs once for each subscriber. If the source ends inside Subscribe, the
            // action has already run and a later Dispose adds nothing.
            auto state = std::make_shared<Detail::FinallyState<F>>(action);
            auto upstream =
                source->Subscribe(std::make_shared<Detail::FinallyObserver<T, F>>(observer, state));
            auto both = std::make_shared<CompositeDisposable>();
            both->Add(std::move(upstream));
            // This is what makes an early disposal run the action, since the observer then gets no
            // ending to react to.
            both->Add(std::move(state));
            return DisposablePtr(std::move(both));
        });
}

}  // namespace Reactive
