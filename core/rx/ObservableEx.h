#pragma once
// Helpers over streams: passing a chain through a function written elsewhere, subscribing for the
// completion only, sharing and replaying a stream, and side effects on streams of tuples; each a
// pipe operator (`source | ObservableEx::ToHot()`).

#include "core/rx/NorvTuple.h"
#include "core/rx/TupleEx.h"
#include "platform_if/rx/Pipe.h"
#include "platform_if/rx/Rx.h"

#include <memory>
#include <utility>

namespace Norvale::Utilities::Rx::ObservableEx {

// `source | Compose(pipeline)`: pipeline(source), unchanged.
template <class Pipeline>
struct ComposeOperator {
    Pipeline pipeline;

    template <class T>
    auto operator()(::Reactive::Observable<T> source) && {
        return std::move(pipeline)(std::move(source));
    }
};

template <class Pipeline>
ComposeOperator<Pipeline> Compose(Pipeline pipeline) {
    return {std::move(pipeline)};
}

// `source | SubscribeToCompletion(onComplete)`: subscribes at once, ignoring values; `onComplete`
// runs on completion. There is no error handler: an error is rethrown where the stream delivers it
// (and the host reports it).
template <class F>
struct SubscribeToCompletionOperator {
    F onComplete;

    template <class T>
    ::Reactive::DisposablePtr operator()(::Reactive::Observable<T> source) && {
        return source.Subscribe([](const T&) {}, ::Reactive::Detail::RethrowError{},
                                std::move(onComplete));
    }
};

template <class F>
SubscribeToCompletionOperator<F> SubscribeToCompletion(F onComplete) {
    return {std::move(onComplete)};
}

// `source | ToCold()`: runs the source once, from now, into an unbounded replay subject that every
// subscriber reads from the start. The source subscription is never ended.
struct ToColdOperator {
    template <class T>
    ::Reactive::Observable<T> operator()(::Reactive::Observable<T> source) && {
        auto subject = std::make_shared<::Reactive::ReplaySubject<T>>();
        source.Source()->Subscribe(subject);
        return subject->AsObservable();
    }
};

inline ToColdOperator ToCold() {
    return {};
}

// `source | ToHot()`: one source subscription shared while anyone listens; a later first
// subscriber starts it again.
struct ToHotOperator {
    template <class T>
    ::Reactive::Observable<T> operator()(::Reactive::Observable<T> source) && {
        return source.Share();
    }
};

inline ToHotOperator ToHot() {
    return {};
}

// `source | ToConnectableHot()`: shared by every subscriber, started by Connect; no replay.
struct ToConnectableHotOperator {
    template <class T>
    ::Reactive::ConnectableObservable<T> operator()(::Reactive::Observable<T> source) && {
        return source.Publish();
    }
};

inline ToConnectableHotOperator ToConnectableHot() {
    return {};
}

// `source | Do(action)` on a stream of 2-, 3- or 4-item tuples: action(Item1, Item2, ...) for each
// value, which then passes.
template <class F>
struct DoOperator {
    F action;

    template <class... Items>
    requires(sizeof...(Items) >= 2 &&
             sizeof...(Items) <= 4)::Reactive::Observable<NorvTuple<Items...>>
    operator()(::Reactive::Observable<NorvTuple<Items...>> source) && {
        return source.Do([action = std::move(action)](const NorvTuple<Items...>& t) {
            Rx::Detail::ApplyItems(action, t);
        });
    }
};

template <class F>
DoOperator<F> Do(F action) {
    return {std::move(action)};
}

}  // namespace Norvale::Utilities::Rx::ObservableEx
