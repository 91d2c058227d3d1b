#pragma once
// The events of one subscription, each decoded by a function of its own. A payload that does not
// decode becomes the error of that subscription alone: it ends, and the other subscriptions and
// the bus go on. An exception thrown by the subscriber's own handler is not caught here: it
// travels back to the publisher.

#include "core/eventbus/Event.h"
#include "platform_if/rx/Observable.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Norvale::EventBus::Detail {

template <class T, class Decode>
class DecodingObserver final : public Reactive::IObserver<Event> {
  public:
    DecodingObserver(Reactive::ObserverPtr<T> downstream, const Decode& decode)
        : downstream_(std::move(downstream)), decode_(decode) {}

    void OnNext(const Event& event) override {
        if (stopped_) return;
        std::optional<T> value;
        try {
            value.emplace(decode_(event));
        } catch (...) {
            stopped_ = true;
            upstream_.Dispose();
            downstream_->OnError(std::current_exception());
            return;
        }
        downstream_->OnNext(*value);
    }
    void OnError(std::exception_ptr error) override {
        if (stopped_) return;
        stopped_ = true;
        downstream_->OnError(std::move(error));
    }
    void OnCompleted() override {
        if (stopped_) return;
        stopped_ = true;
        downstream_->OnCompleted();
    }

    void SetUpstream(Reactive::DisposablePtr upstream) { upstream_.Set(std::move(upstream)); }

  private:
    Reactive::ObserverPtr<T> downstream_;
    Decode decode_;
    bool stopped_ = false;
    Reactive::SingleAssignmentDisposable upstream_;
};

template <class T, class Decode>
class DecodingSource final : public Reactive::ObservableSource<T> {
  public:
    DecodingSource(Reactive::Observable<Event> events, Decode decode)
        : events_(std::move(events)), decode_(std::move(decode)) {}

    Reactive::DisposablePtr Subscribe(const Reactive::ObserverPtr<T>& observer) const override {
        // Subscribed on the source itself: its handle does not own the decoder, so nothing here
        // forms a cycle that would outlive the bus.
        auto decoder = std::make_shared<DecodingObserver<T, Decode>>(observer, decode_);
        auto upstream = events_.Source()->Subscribe(decoder);
        decoder->SetUpstream(upstream);
        return upstream;
    }

  private:
    Reactive::Observable<Event> events_;
    Decode decode_;
};

template <class T, class Decode>
Reactive::Observable<T> Decoded(Reactive::Observable<Event> events, Decode decode) {
    return Reactive::Observable<T>(
        std::make_shared<const DecodingSource<T, Decode>>(std::move(events), std::move(decode)));
}

}  // namespace Norvale::EventBus::Detail
