#pragma once
// A stream of values: a cheap handle over a shared, immutable source. Every operator adds one node
// over the node before it and returns a new handle; nothing runs until Subscribe, and each
// subscription runs the chain anew (a "cold" stream) unless a node shares it (Publish, Share).
//
//   auto handle = Reactive::Return(20)
//                     .Select([](int x) { return x + 1; })
//                     .Where([](int x) { return x % 2 == 1; })
//                     .Subscribe([](int x) { std::printf("%d\n", x); });
//
// Cost: one virtual call per node and value, no allocation per value (except where an operator must
// keep values: Zip, Delay, ObserveOn, Replay). A subscription allocates one observer per node.
// An error that reaches a subscription without an error handler is rethrown from the call that
// delivered it; the host catches it there and reports it.

#include "platform_if/rx/Disposable.h"
#include "platform_if/rx/Observer.h"
#include "platform_if/rx/Scheduler.h"
#include "platform_if/rx/Unit.h"

#include <atomic>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Reactive {

// What a node does when subscribed. Implement it to write a source; use Create for one-off sources.
template <class T>
class ObservableSource {
  public:
    virtual ~ObservableSource() = default;
    // Starts delivering to `observer`; the handle stops the deliveries. `observer` is never null.
    virtual DisposablePtr Subscribe(const ObserverPtr<T>& observer) const = 0;
};

template <class T>
class Observable;
template <class T>
class ConnectableObservable;
template <class T>
class Subject;
template <class T>
class ReplaySubject;

template <class T>
struct IsObservable : std::false_type {};
template <class T>
struct IsObservable<Observable<T>> : std::true_type {};

template <class F, class... Args>
using ResultOf = std::decay_t<std::invoke_result_t<F, Args...>>;

// Consecutive values, as delivered by Pairwise.
template <class T>
struct Pair {
    T Previous;
    T Current;
    friend bool operator==(const Pair&, const Pair&) = default;
};

template <class T>
class Observable {
  public:
    using ValueType = T;

    Observable(std::shared_ptr<const ObservableSource<T>> source) noexcept
        : source_(std::move(source)) {}
    template <class S>
    requires std::derived_from<S, ObservableSource<T>> Observable(std::shared_ptr<S> source)
    noexcept : source_(std::shared_ptr<const ObservableSource<T>>(std::move(source))) {}

    const std::shared_ptr<const ObservableSource<T>>& Source() const noexcept { return source_; }

    // --- Subscribing -----------------------------------------------------------------------------

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) const {
        return Attach(std::make_shared<Detail::Sink<T, Detail::ForwardTo<T>>>(
            Detail::ForwardTo<T>{observer}));
    }

    template <class OnNextF>
    requires std::invocable<OnNextF&, const T&> DisposablePtr Subscribe(OnNextF onNext)
    const {
        return Subscribe(std::move(onNext), Detail::RethrowError{}, Detail::IgnoreCompletion{});
    }

    template <class OnNextF, class OnErrorF>
    requires std::invocable<OnNextF&, const T&> && std::invocable<OnErrorF&, std::exception_ptr>
        DisposablePtr Subscribe(OnNextF onNext, OnErrorF onError)
    const { return Subscribe(std::move(onNext), std::move(onError), Detail::IgnoreCompletion{}); }

    template <class OnNextF, class OnErrorF, class OnCompletedF>
    requires std::invocable<OnNextF&, const T&> && std::invocable<OnErrorF&, std::exception_ptr> &&
        std::invocable<OnCompletedF&>
            DisposablePtr Subscribe(OnNextF onNext, OnErrorF onError, OnCompletedF onCompleted)
    const {
        using Receiver = Detail::Handlers<T, OnNextF, OnErrorF, OnCompletedF>;
        return Attach(std::make_shared<Detail::Sink<T, Receiver>>(
            Receiver{std::move(onNext), std::move(onError), std::move(onCompleted)}));
    }

    // --- Transforming and filtering (operators/Transform.h) --------------------------------------

    template <class F>
    Observable<ResultOf<F&, const T&>> Select(F selector) const;
    template <class P>
    Observable<T> Where(P predicate) const;
    template <class A, class F>
    Observable<A> Scan(A seed, F accumulator) const;
    template <class F>
    Observable<T> Scan(F accumulator) const;
    Observable<Pair<T>> Pairwise() const;
    Observable<T> StartWith(T value) const;
    Observable<T> DefaultIfEmpty(T value = T{}) const;
    Observable<Unit> AsUnitObservable() const;
    template <class OnNextF>
    Observable<T> Do(OnNextF onNext) const;
    template <class OnNextF, class OnErrorF>
    Observable<T> Do(OnNextF onNext, OnErrorF onError) const;
    template <class OnNextF, class OnErrorF, class OnCompletedF>
    Observable<T> Do(OnNextF onNext, OnErrorF onError, OnCompletedF onCompleted) const;
    template <class F>
    Observable<T> DoOnError(F onError) const;
    template <class F>
    Observable<T> DoOnCompleted(F onCompleted) const;
    // Runs `action` once, after the stream ends or its subscription is disposed.
    template <class F>
    Observable<T> Finally(F action) const;

    // --- Taking (operators/Take.h) ---------------------------------------------------------------

    Observable<T> Take(int64_t count) const;
    Observable<T> Skip(int64_t count) const;
    template <class P>
    Observable<T> TakeWhile(P predicate) const;
    // The first value, then completion; an empty stream fails with InvalidOperationException.
    Observable<T> First() const;

    // --- Combining (operators/Combine.h) ---------------------------------------------------------

    // Maps each value to a stream and merges those streams.
    template <class F>
    Observable<typename ResultOf<F&, const T&>::ValueType> SelectMany(F selector) const;
    Observable<T> Concat(Observable<T> other) const;
    Observable<T> Merge(Observable<T> other) const;
    template <class U, class F>
    Observable<ResultOf<F&, const T&, const U&>> Zip(Observable<U> other, F selector) const;
    template <class U, class F>
    Observable<ResultOf<F&, const T&, const U&>> CombineLatest(Observable<U> other,
                                                               F selector) const;
    // Subscribes again each time the stream completes (count times in all when given).
    Observable<T> Repeat() const;
    Observable<T> Repeat(int64_t count) const;

    // --- Errors (operators/Errors.h)
    // ---------------------------------------------------------------

    // Catch<E>(f): on an error of kind E (or derived), continue with f(const E&). Without E, every
    // error goes to f(std::exception_ptr).
    template <class E = void, class F>
    Observable<T> Catch(F handler) const;
    // On an error for which predicate(std::exception_ptr) holds, continue with handler(error).
    template <class P, class F>
    Observable<T> Catch(P predicate, F handler) const;
    // Subscribes again on error, forever or until `count` subscriptions in all have failed.
    Observable<T> Retry() const;
    Observable<T> Retry(int64_t count) const;

    // --- Time and threads (operators/Time.h); a null scheduler means DefaultTimeBased()
    // -----------

    // Fails with System::TimeoutException when no value or end comes within `dueTime` of the
    // subscription or of the previous value.
    Observable<T> Timeout(Duration dueTime, SchedulerPtr scheduler = nullptr) const;
    Observable<T> Delay(Duration dueTime, SchedulerPtr scheduler = nullptr) const;
    // Lets a value through, then drops values until `interval` has passed on the scheduler's clock.
    Observable<T> ThrottleFirst(Duration interval, SchedulerPtr scheduler = nullptr) const;
    Observable<T> ObserveOn(SchedulerPtr scheduler) const;
    Observable<T> SubscribeOn(SchedulerPtr scheduler) const;

    // --- Sharing (ConnectableObservable.h) -------------------------------------------------------

    ConnectableObservable<T> Publish() const;
    ConnectableObservable<T> Replay() const;
    ConnectableObservable<T> Replay(std::size_t bufferSize) const;
    // Publish().RefCount(): one source subscription while anyone listens.
    Observable<T> Share() const;

  private:
    template <class SinkT>
    DisposablePtr Attach(std::shared_ptr<SinkT> sink) const {
        sink->SetUpstream(source_->Subscribe(sink));
        return sink;
    }

    std::shared_ptr<const ObservableSource<T>> source_;
};

namespace Detail {

// The observer of a single-input operator: holds the downstream observer and passes ends through.
template <class In, class Out>
class OperatorObserver : public IObserver<In> {
  public:
    explicit OperatorObserver(ObserverPtr<Out> downstream) : downstream_(std::move(downstream)) {}
    void OnError(std::exception_ptr error) override { downstream_->OnError(std::move(error)); }
    void OnCompleted() override { downstream_->OnCompleted(); }
    bool IsStopped() const noexcept override { return downstream_->IsStopped(); }

  protected:
    ObserverPtr<Out> downstream_;
};

// An operator observer that may end its own source subscription (Take, TakeWhile, First, and
// every operator that runs the caller's code). Disposing its subscription stops it and releases
// the source subscription it holds.
template <class In, class Out>
class StoppingObserver : public OperatorObserver<In, Out>, public IDisposable {
  public:
    using OperatorObserver<In, Out>::OperatorObserver;
    void SetUpstream(DisposablePtr upstream) { upstream_.Set(std::move(upstream)); }
    bool IsStopped() const noexcept override { return Stopped() || this->downstream_->IsStopped(); }
    void Dispose() override { Stop(); }
    // The source has ended: its subscription is released before the end passes on, so that an
    // observer and a source subscription that refer to each other do not outlive the stream.
    void OnError(std::exception_ptr error) override {
        if (Stopped()) return;
        Stop();
        this->downstream_->OnError(std::move(error));
    }
    void OnCompleted() override {
        if (Stopped()) return;
        Stop();
        this->downstream_->OnCompleted();
    }

  protected:
    bool Stopped() const noexcept { return stopped_.load(std::memory_order_acquire); }
    // Ends the source subscription; later notifications of the source are ignored.
    void Stop() {
        stopped_.store(true, std::memory_order_release);
        upstream_.Dispose();
    }
    // Runs a function the caller gave the operator (a selector, a predicate, an accumulator).
    // What it throws fails the stream and ends the source, as the stream's contract wants; what
    // the downstream throws is not caught here, so an unhandled error still reaches the host.
    template <class F>
    bool TryUserCode(F&& work) {
        try {
            std::forward<F>(work)();
            return true;
        } catch (...) {
            Stop();
            this->downstream_->OnError(std::current_exception());
            return false;
        }
    }

  private:
    std::atomic<bool> stopped_{false};
    SingleAssignmentDisposable upstream_;
};

// A handle that disposes its target if the target still exists, without keeping it alive.
class WeakDisposeHandle final : public IDisposable {
  public:
    explicit WeakDisposeHandle(std::weak_ptr<IDisposable> target) : target_(std::move(target)) {}
    void Dispose() override {
        if (const auto target = target_.lock()) target->Dispose();
    }

  private:
    std::weak_ptr<IDisposable> target_;
};

// A node that wraps each subscriber in the observer that `make` builds.
template <class In, class Out, class Make>
class LiftSource final : public ObservableSource<Out> {
  public:
    LiftSource(std::shared_ptr<const ObservableSource<In>> source, Make make)
        : source_(std::move(source)), make_(std::move(make)) {}

    DisposablePtr Subscribe(const ObserverPtr<Out>& observer) const override {
        auto lifted = make_(observer);
        if constexpr (requires { lifted->SetUpstream(DisposablePtr{}); }) {
            lifted->SetUpstream(source_->Subscribe(lifted));
            // Disposing reaches the observer weakly: the source keeps it while it may deliver,
            // and a handle that held it would tie it to its own subscriber in a cycle.
            return std::make_shared<WeakDisposeHandle>(std::weak_ptr<IDisposable>(lifted));
        } else {
            return source_->Subscribe(std::move(lifted));
        }
    }

  private:
    std::shared_ptr<const ObservableSource<In>> source_;
    Make make_;
};

template <class Out, class In, class Make>
Observable<Out> Lift(const Observable<In>& source, Make make) {
    return Observable<Out>(
        std::make_shared<const LiftSource<In, Out, Make>>(source.Source(), std::move(make)));
}

// A source written as a function of the observer: f(const ObserverPtr<T>&) -> DisposablePtr.
template <class T, class F>
class FunctionSource final : public ObservableSource<T> {
  public:
    explicit FunctionSource(F subscribe) : subscribe_(std::move(subscribe)) {}
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) const override {
        return subscribe_(observer);
    }

  private:
    F subscribe_;
};

template <class T, class F>
Observable<T> MakeObservable(F subscribe) {
    return Observable<T>(std::make_shared<const FunctionSource<T, F>>(std::move(subscribe)));
}

}  // namespace Detail
}  // namespace Reactive

#include "platform_if/rx/ConnectableObservable.h"
#include "platform_if/rx/operators/Combine.h"
#include "platform_if/rx/operators/Errors.h"
#include "platform_if/rx/operators/Take.h"
#include "platform_if/rx/operators/Time.h"
#include "platform_if/rx/operators/Transform.h"
