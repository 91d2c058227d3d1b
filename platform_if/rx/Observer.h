#pragma once
// The receiving end of a stream: zero or more OnNext, then at most one OnError or OnCompleted.

#include "platform_if/rx/Disposable.h"

#include <atomic>
#include <exception>
#include <memory>
#include <utility>

namespace Reactive {

template <class T>
class IObserver {
  public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
    // True once this observer takes nothing more (its stream ended or its subscription was
    // disposed). Sources that deliver in a loop inside Subscribe (Range, Repeat, Retry, Concat)
    // check it, so that a Take further down can end them before Subscribe has returned a handle.
    virtual bool IsStopped() const noexcept { return false; }
};

template <class T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

namespace Detail {

// The error handler of a subscription that has none: the error leaves the delivering call, so the
// host that ran that call reports it.
struct RethrowError {
    [[noreturn]] void operator()(const std::exception_ptr& error) const {
        std::rethrow_exception(error);
    }
};

struct IgnoreCompletion {
    void operator()() const noexcept {}
};

// The handlers a subscription was given, called as an observer's three notifications.
template <class T, class OnNextF, class OnErrorF, class OnCompletedF>
struct Handlers {
    OnNextF onNext;
    OnErrorF onError;
    OnCompletedF onCompleted;
    void OnNext(const T& value) { onNext(value); }
    void OnError(std::exception_ptr error) { onError(std::move(error)); }
    void OnCompleted() { onCompleted(); }
};

// An observer given by the subscriber.
template <class T>
struct ForwardTo {
    ObserverPtr<T> observer;
    void OnNext(const T& value) { observer->OnNext(value); }
    void OnError(std::exception_ptr error) { observer->OnError(std::move(error)); }
    void OnCompleted() { observer->OnCompleted(); }
};

// The end of every subscription made by Observable::Subscribe, over the subscriber's handlers or
// observer. It enforces the contract for the subscriber: nothing after a terminal call, nothing
// after disposal, and the source subscription is released as soon as the stream ends.
template <class T, class Receiver>
class Sink final : public IObserver<T>, public IDisposable {
  public:
    explicit Sink(Receiver receiver) : receiver_(std::move(receiver)) {}

    void OnNext(const T& value) override {
        if (!stopped_.load(std::memory_order_acquire)) receiver_.OnNext(value);
    }

    void OnError(std::exception_ptr error) override {
        if (stopped_.exchange(true, std::memory_order_acq_rel)) return;
        upstream_.Dispose();
        receiver_.OnError(std::move(error));
    }

    void OnCompleted() override {
        if (stopped_.exchange(true, std::memory_order_acq_rel)) return;
        upstream_.Dispose();
        receiver_.OnCompleted();
    }

    void Dispose() override {
        stopped_.store(true, std::memory_order_release);
        upstream_.Dispose();
    }

    bool IsStopped() const noexcept override { return stopped_.load(std::memory_order_acquire); }
    void SetUpstream(DisposablePtr upstream) { upstream_.Set(std::move(upstream)); }

  private:
    Receiver receiver_;
    std::atomic<bool> stopped_{false};
    SingleAssignmentDisposable upstream_;
};

}  // namespace Detail
}  // namespace Reactive
