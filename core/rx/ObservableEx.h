#pragma once
// Helpers over streams: passing a chain through a function written elsewhere, subscribing for the
// completion only, sharing and replaying a stream, and side effects on streams of tuples.

#include "core/rx/NorvTuple.h"
#include "platform_if/rx/Rx.h"

#include <utility>

namespace Norvale::Utilities::Rx::ObservableEx {

// pipeline(source), unchanged.
template <class T, class Pipeline>
auto Compose(const ::Reactive::Observable<T>& source, Pipeline pipeline) {
    return pipeline(source);
}

// Subscribes at once, ignoring values; `onComplete` runs on completion. There is no error handler:
// an error is rethrown where the stream delivers it (and the host reports it).
template <class T, class F>
::Reactive::DisposablePtr SubscribeToCompletion(const ::Reactive::Observable<T>& observable,
                                                F onComplete) {
    return observable.Subscribe([](const T&) {}, ::Reactive::Detail::RethrowError{},
                                std::move(onComplete));
}

// Runs `observable` once, from now, into an unbounded replay subject that every subscriber reads
// from the start. The source subscription is never ended.
template <class T>
::Reactive::Observable<T> ToCold(const ::Reactive::Observable<T>& observable) {
    auto subject = std::make_shared<::Reactive::ReplaySubject<T>>();
    observable.Source()->Subscribe(subject);
    return subject->AsObservable();
}

// One source subscription shared while anyone listens; a later first subscriber starts it again.
template <class T>
::Reactive::Observable<T> ToHot(const ::Reactive::Observable<T>& observable) {
    return observable.Share();
}

// Shared by every subscriber, started by Connect; no replay.
template <class T>
::Reactive::ConnectableObservable<T> ToConnectableHot(const ::Reactive::Observable<T>& observable) {
    return observable.Publish();
}

// Side effects on tuple streams: action(Item1, Item2, ...) for each value, which then passes.
template <class T1, class T2, class F>
::Reactive::Observable<NorvTuple<T1, T2>> Do(
    const ::Reactive::Observable<NorvTuple<T1, T2>>& observable, F action) {
    return observable.Do(
        [action = std::move(action)](const NorvTuple<T1, T2>& t) { action(t.Item1(), t.Item2()); });
}

template <class T1, class T2, class T3, class F>
::Reactive::Observable<NorvTuple<T1, T2, T3>> Do(
    const ::Reactive::Observable<NorvTuple<T1, T2, T3>>& observable, F action) {
    return observable.Do([action = std::move(action)](const NorvTuple<T1, T2, T3>& t) {
        action(t.Item1(), t.Item2(), t.Item3());
    });
}

template <class T1, class T2, class T3, class T4, class F>
::Reactive::Observable<NorvTuple<T1, T2, T3, T4>> Do(
    const ::Reactive::Observable<NorvTuple<T1, T2, T3, T4>>& observable, F action) {
    return observable.Do([action = std::move(action)](const NorvTuple<T1, T2, T3, T4>& t) {
        action(t.Item1(), t.Item2(), t.Item3(), t.Item4());
    });
}

}  // namespace Norvale::Utilities::Rx::ObservableEx
