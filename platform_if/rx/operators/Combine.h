/*
 * Joins streams through state objects that live as long as a subscription or its handle needs
 * them. Concat and Repeat pull one source at a time from a generator in SequenceState; Merge and
 * SelectMany count the streams still open in MergeState; Zip and CombineLatest share PairState.
 * Each subscription builds its own state, whose observers forward to it, and returns a handle that
 * shares ownership of the state but points at its disposable. The merging and pairing states
 * decide under their mutex, set stopped_ before the final notification, let OrderedDelivery
 * release the lock, and dispose their group afterwards.
 */
#pragma once
// Operators that join several streams, in sequence or side by side. Included by Observable.h.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/rx/operators/OrderedDelivery.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

namespace Reactive {
namespace Detail {

// Runs steps one after another on whichever thread asks first, so that a source that ends inside
// its own Subscribe does not nest the next subscription in the call stack (Repeat over Return).
class Trampoline {
  public:
    template <class Step>
    void Run(Step step) {
        // Only the caller that raises the count from 0 runs steps; a call made meanwhile, nested
        // or from another thread, adds one and returns. If a step triggers one more request, the
        // count goes from 1 to 2 and the subtraction reads 2, so the loop runs again; the next
        // subtraction reads 1 and the loop ends.
        if (pending_.fetch_add(1, std::memory_order_acq_rel) != 0) return;
        do {
            step();
        } while (pending_.fetch_sub(1, std::memory_order_acq_rel) != 1);
    }

  private:
    std::atomic<int> pending_{0};
};

// Subscribes to a sequence of sources one at a time: each after the previous one completed.
// Sources come from `next`, which returns nothing when the sequence is over.
template <class T, class Next>
class SequenceState final : public std::enable_shared_from_this<SequenceState<T, Next>> {
  public:
    SequenceState(ObserverPtr<T> downstream, Next next)
        : downstream_(std::move(downstream)), next_(std::move(next)) {}

    void SubscribeNext() {
        trampoline_.Run([this] {
            // Checked before each source: for an endless Repeat over a source that completes
            // within Subscribe, this is what ends the loop once the downstream has stopped.
            if (serial_.IsDisposed() || downstream_->IsStopped()) return;
            std::optional<Observable<T>> source = next_();
            if (!source) {
                downstream_->OnCompleted();
                // The last subscription may hold an observer that holds this state.
                serial_.Dispose();
                return;
            }
            auto observer = std::make_shared<Observer>(this->shared_from_this());
            // A source that completes inside this Subscribe only adds a step to the trampoline, so
            // its subscription is stored here before the next one replaces it. With nested calls
            // the older subscription would be stored last and push out the newer.
            serial_.SetDisposable(source->Source()->Subscribe(observer));
        });
    }

    DisposablePtr Handle() { return DisposablePtr(this->shared_from_this(), &serial_); }

  private:
    class Observer final : public IObserver<T> {
      public:
        explicit Observer(std::shared_ptr<SequenceState> state) : state_(std::move(state)) {}
        void OnNext(const T& value) override { state_->downstream_->OnNext(value); }
        void OnError(std::exception_ptr error) override {
            state_->downstream_->OnError(std::move(error));
        }
        // Completion of one source moves on to the next, while an error goes straight downstream
        // and asks for no further source.
        void OnCompleted() override { state_->SubscribeNext(); }
        bool IsStopped() const noexcept override { return state_->downstream_->IsStopped(); }

      private:
        std::shared_ptr<SequenceState> state_;
    };

    ObserverPtr<T> downstream_;
    Next next_;
    SerialDisposable serial_;
    Trampoline trampoline_;
};

template <class T, class Next>
DisposablePtr RunSequence(const ObserverPtr<T>& observer, Next next) {
    auto state = std::make_shared<SequenceState<T, Next>>(observer, std::move(next));
    state->SubscribeNext();
    return state->Handle();
}

// The shared end of Merge and SelectMany: orders deliveries from the inner streams, outside its
// lock, and completes when the last one has.
template <class T>
class MergeState final : public std::enable_shared_from_this<MergeState<T>> {
  public:
    MergeState(ObserverPtr<T> downstream, int active)
        : delivery_(std::move(downstream)), active_(active) {}

    void Add(const Observable<T>& source) {
        // The holder joins the group before the subscription exists, so a source that completes
        // inside Subscribe can already remove it.
        auto holder = std::make_shared<SingleAssignmentDisposable>();
        group_.Add(holder);
        holder->Set(source.Source()->Subscribe(
            std::make_shared<InnerObserver>(this->shared_from_this(), holder)));
    }

    void AddActive() {
        std::lock_guard lock(mutex_);
        ++active_;
    }

    void OnNext(const T& value) {
        Lock lock(mutex_);
        if (!stopped_) delivery_.Next(lock, value);
    }

    void OnError(std::exception_ptr error) {
        {
            Lock lock(mutex_);
            if (stopped_) return;
            // Set before Error releases the lock, so that values and endings of the other streams
            // that arrive from here on are dropped.
            stopped_ = true;
            delivery_.Error(lock, std::move(error));
        }
        // Outside the mutex, since disposing can run code of the sources, which may call back into
        // this state.
        group_.Dispose();
    }

    // Once the last stream has completed, the group lets go of every subscription it holds: an
    // inner subscription may hold an observer that holds this state, and a downstream that does
    // not dispose its handle on completion (another merge) would leave that cycle alive.
    void OnCompleted() {
        {
            Lock lock(mutex_);
            if (stopped_ || --active_ > 0) return;
            stopped_ = true;
            delivery_.Completed(lock);
        }
        group_.Dispose();
    }

    void Remove(const DisposablePtr& holder) { group_.Remove(holder); }
    bool IsStopped() const noexcept { return delivery_.IsStopped(); }

    CompositeDisposable& Group() { return group_; }
    DisposablePtr Handle() { return DisposablePtr(this->shared_from_this(), &group_); }

  private:
    using Lock = typename OrderedDelivery<T>::Lock;

    class InnerObserver final : public IObserver<T> {
      public:
        InnerObserver(std::shared_ptr<MergeState> state, std::weak_ptr<IDisposable> holder)
            : state_(std::move(state)), holder_(std::move(holder)) {}
        void OnNext(const T& value) override { state_->OnNext(value); }
        void OnError(std::exception_ptr error) override { state_->OnError(std::move(error)); }
        void OnCompleted() override {
            // The ended stream's holder leaves the group at once, so a long-running SelectMany
            // does not gather finished subscriptions.
            if (auto holder = holder_.lock()) state_->Remove(holder);
            state_->OnCompleted();
        }
        bool IsStopped() const noexcept override { return state_->IsStopped(); }

      private:
        std::shared_ptr<MergeState> state_;
        // Weak, because the holder owns the subscription, which may own this observer; a strong
        // reference would close a cycle.
        std::weak_ptr<IDisposable> holder_;
    };

    std::mutex mutex_;
    OrderedDelivery<T> delivery_;
    CompositeDisposable group_;
    int active_;
    bool stopped_ = false;
};

template <class T, class U, class F>
class SelectManyObserver final : public IObserver<T> {
  public:
    SelectManyObserver(std::shared_ptr<MergeState<U>> state, const F& selector)
        : state_(std::move(state)), selector_(selector) {}
    void OnNext(const T& value) override {
        // The inner stream is counted before it is subscribed. With only the outer stream open the
        // count goes from 1 to 2, and an inner stream that completes inside Subscribe brings it
        // back to 1; counted afterwards, it would hit 0 and complete the result too early.
        state_->AddActive();
        state_->Add(selector_(value));
    }
    void OnError(std::exception_ptr error) override { state_->OnError(std::move(error)); }
    void OnCompleted() override { state_->OnCompleted(); }
    bool IsStopped() const noexcept override { return state_->IsStopped(); }

  private:
    std::shared_ptr<MergeState<U>> state_;
    F selector_;
};

// Zip and CombineLatest: two inputs, one output. Values are paired under the lock (the selector
// runs there) and delivered outside it, in the order they were paired.
template <class T, class U, class R, class F, bool Latest>
class PairState final : public std::enable_shared_from_this<PairState<T, U, R, F, Latest>> {
  public:
    PairState(ObserverPtr<R> downstream, const F& selector)
        : delivery_(std::move(downstream)), selector_(selector) {}

    DisposablePtr Start(const Observable<T>& left, const Observable<U>& right) {
        auto self = this->shared_from_this();
        // Left is subscribed first, so values it sends inside Subscribe arrive before any of
        // right's. With left 1, 2 and right 10, 20 sent that way, Zip pairs (1, 10) and (2, 20),
        // CombineLatest (2, 10) and (2, 20).
        group_.Add(left.Source()->Subscribe(std::make_shared<Side<T, true>>(self)));
        group_.Add(right.Source()->Subscribe(std::make_shared<Side<U, false>>(self)));
        return DisposablePtr(self, &group_);
    }

  private:
    using Lock = typename OrderedDelivery<R>::Lock;

    template <class V, bool IsLeft>
    class Side final : public IObserver<V> {
      public:
        explicit Side(std::shared_ptr<PairState> state) : state_(std::move(state)) {}
        void OnNext(const V& value) override { state_->template Next<IsLeft>(value); }
        void OnError(std::exception_ptr error) override { state_->Error(std::move(error)); }
        void OnCompleted() override { state_->template Completed<IsLeft>(); }
        bool IsStopped() const noexcept override { return state_->delivery_.IsStopped(); }

      private:
        std::shared_ptr<PairState> state_;
    };

    template <bool IsLeft, class V>
    void Next(const V& value) {
        bool ended = false;
        {
            Lock lock(mutex_);
            if (stopped_) return;
            if constexpr (Latest) {
                if constexpr (IsLeft) {
                    left_ = value;
                } else {
                    right_ = value;
                }
                // A pair needs a value from both sides; until then a side's newer value overwrites
                // its older one and nothing goes out.
                if (left_ && right_) delivery_.Next(lock, selector_(*left_, *right_));
            } else {
                if constexpr (IsLeft) {
                    // At most one of the two queues holds values: a value is queued only when the
                    // other side has none waiting.
                    if (rights_.empty()) {
                        lefts_.push_back(value);
                        return;
                    }
                    // Computed before pop_front, which destroys the element the selector reads;
                    // the pop in turn comes before Deliver, which tests whether the queue is
                    // empty.
                    const R result = selector_(value, rights_.front());
                    rights_.pop_front();
                    ended = Deliver(lock, result);
                } else {
                    if (lefts_.empty()) {
                        rights_.push_back(value);
                        return;
                    }
                    const R result = selector_(lefts_.front(), value);
                    lefts_.pop_front();
                    ended = Deliver(lock, result);
                }
            }
        }
        if (ended) group_.Dispose();
    }

    void Error(std::exception_ptr error) {
        {
            Lock lock(mutex_);
            if (stopped_) return;
            stopped_ = true;
            delivery_.Error(lock, std::move(error));
        }
        group_.Dispose();
    }

    template <bool IsLeft>
    void Completed() {
        bool ended = false;
        {
            Lock lock(mutex_);
            if (stopped_) return;
            (IsLeft ? leftDone_ : rightDone_) = true;
            if constexpr (Latest) {
                // A side that ends without ever having sent a value rules out pairs for good;
                // otherwise the other side goes on combining with its last value until both have
                // ended.
                const bool sideEmpty = IsLeft ? !left_ : !right_;
                if ((leftDone_ && rightDone_) || sideEmpty) ended = Complete(lock);
            } else {
                // Values still queued can be paired later, so the end waits for Deliver: with left
                // ended and 3 queued, the next right value pairs with 3 and completes the stream.
                // With nothing queued it completes now.
                if (IsLeft ? lefts_.empty() : rights_.empty()) ended = Complete(lock);
            }
        }
        if (ended) group_.Dispose();
    }

    // A zipped pair, with the completion when a side has ended and has nothing left to pair.
    bool Deliver(Lock& lock, const R& result) {
        if ((leftDone_ && lefts_.empty()) || (rightDone_ && rights_.empty())) {
            stopped_ = true;
            // One call for both: Next alone would give up the lock that Completed needs held.
            delivery_.NextThenCompleted(lock, result);
            return true;
        }
        delivery_.Next(lock, result);
        return false;
    }

    // Both sides' subscriptions hold observers that hold this state: ended, the caller lets go of
    // them, outside the lock.
    bool Complete(Lock& lock) {
        stopped_ = true;
        delivery_.Completed(lock);
        return true;
    }

    std::mutex mutex_;
    OrderedDelivery<R> delivery_;
    F selector_;
    CompositeDisposable group_;
    std::deque<T> lefts_;
    std::deque<U> rights_;
    std::optional<T> left_;
    std::optional<U> right_;
    bool leftDone_ = false;
    bool rightDone_ = false;
    bool stopped_ = false;
};

}  // namespace Detail

// The given streams one after another; an error ends the whole.
template <class T>
Observable<T> Concat(std::vector<Observable<T>> sources) {
    // One immutable list serves all subscriptions, while index belongs to the generator built for
    // each of them, so every subscriber starts at the first source.
    auto shared = std::make_shared<const std::vector<Observable<T>>>(std::move(sources));
    return Detail::MakeObservable<T>([shared](const ObserverPtr<T>& observer) {
        return Detail::RunSequence<T>(
            observer, [shared, index = std::size_t{0}]() mutable -> std::optional<Observable<T>> {
                if (index == shared->size()) return std::nullopt;
                return (*shared)[index++];
            });
    });
}

// The values of all given streams as they come; completes when all have, fails on the first error.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Detail::MakeObservable<T>([sources =
                                          std::move(sources)](const ObserverPtr<T>& observer) {
        auto state =
            std::make_shared<Detail::MergeState<T>>(observer, static_cast<int>(sources.size()) + 1);
        for (const auto& source : sources) state->Add(source);
        state->OnCompleted();
        return state->Handle();
    });
}

template <class T>
template <class F>
Observable<typename ResultOf<F&, const T&>::ValueType> Observable<T>::SelectMany(F selector) const {
    using U = typename ResultOf<F&, const T&>::ValueType;
    // The lambda holds the source itself, not this Observable, which may be a temporary that is
    // gone when somebody subscribes.
    auto source = source_;
    return Detail::MakeObservable<U>([source = std::move(source), selector = std::move(selector)](
                                         const ObserverPtr<U>& observer) {
        auto state = std::make_shared<Detail::MergeState<U>>(observer, 1);
        auto outer = std::make_shared<SingleAssignmentDisposable>();
        // In the group before Subscribe, so an inner error raised meanwhile already finds the
        // outer stream's holder there.
        state->Group().Add(outer);
        outer->Set(source->Subscribe(
            std::make_shared<Detail::SelectManyObserver<T, U, F>>(state, selector)));
        return state->Handle();
    });
}

template <class T>
Observable<T> Observable<T>::Concat(Observable<T> other) const {
    return Reactive::Concat<T>({*this, std::move(other)});
}

template <class T>
Observable<T> Observable<T>::Merge(Observable<T> other) const {
    return Reactive::Merge<T>({*this, std::move(other)});
}

namespace Detail {

// Zip pairs values by position, CombineLatest each value with the other side's latest.
template <bool Latest, class T, class U, class F>
Observable<ResultOf<F&, const T&, const U&>> Pairing(Observable<T> self, Observable<U> other,
                                                     F selector) {
    using R = ResultOf<F&, const T&, const U&>;
    return MakeObservable<R>([self = std::move(self), other = std::move(other),
                              selector = std::move(selector)](const ObserverPtr<R>& observer) {
        auto state = std::make_shared<PairState<T, U, R, F, Latest>>(observer, selector);
        return state->Start(self, other);
    });
}

}  // namespace Detail

template <class T>
template <class U, class F>
Observable<ResultOf<F&, const T&, const U&>> Observable<T>::Zip(Observable<U> other,
                                                                F selector) const {
    return Detail::Pairing<false>(*this, std::move(other), std::move(selector));
}

template <class T>
template <class U, class F>
Observable<ResultOf<F&, const T&, const U&>> Observable<T>::CombineLatest(Observable<U> other,
                                                                          F selector) const {
    return Detail::Pairing<true>(*this, std::move(other), std::move(selector));
}

template <class T>
Observable<T> Observable<T>::Repeat() const {
    return Repeat(-1);
}

template <class T>
Observable<T> Observable<T>::Repeat(int64_t count) const {
    Observable<T> self = *this;
    return Detail::MakeObservable<T>([self, count](const ObserverPtr<T>& observer) {
        return Detail::RunSequence<T>(
            observer, [self, remaining = count]() mutable -> std::optional<Observable<T>> {
                // Repeat(2) goes 2, 1, 0 and completes after two subscriptions; Repeat(0)
                // completes without subscribing, and a negative count is left as it is, so it
                // never runs out.
                if (remaining == 0) return std::nullopt;
                if (remaining > 0) --remaining;
                return self;
            });
    });
}

}  // namespace Reactive
