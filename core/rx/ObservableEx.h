#pragma once
// Helpers over streams: passing a chain through a function written elsewhere, subscribing for the
// completion only, sharing and replaying a stream, and side effects on streams of tuples.

#include "core/rx/NorvTuple.h"
#include "platform_if/rx/Rx.h"

#include <utility>

namespace Norvale::Utilities::Rx::ObservableEx {

// pipeline(source), unchanged.
template <class T, class Pipeline>
auto Compose(const ::Rx::Observable<T>& source, Pipeline pipeline) {
    return pipeline(source);
}

// Subscribes at once, ignoring values; `onComplete` runs on completion. There is no error handler:
// an error is rethrown where the stream delivers it (and the host reports it).
template <class T, class F>
::Rx::DisposablePtr SubscribeToCompletion(const ::Rx::Observable<T>& observable, F onComplete) {
    return observable.Subscribe([](const T&) {}, ::Rx::Detail::RethrowError{},
                                std::move(onComplete));
}

// Runs `observable` once, from now, into an unbounded replay subject that every subscriber reads
// from the start. The source subscription is never ended.
template <class T>
::Rx::Observable<T> ToCold(const ::Rx::Observable<T>& observable) {
    auto subject = std::make_shared<::Rx::ReplaySubject<T>>();
    observable.Source()->Subscribe(subject);
    return subject->AsObservable();
}

// One source subscription shared while anyone listens; a later first subscriber starts it again.
template <class T>
::Rx::Observable<T> ToHot(const ::Rx::Observable<T>& observable) {
    return observable.Share();
}

// Shared by every subscriber, started by Connect; no replay.
template <class T>
::Rx::ConnectableObservable<T> ToConnectableHot(const ::Rx::Observable<T>& observable) {
    return observable.Publish();
}

// Side effects on tuple streams: action(Item1, Item2, ...) for each value, which then passes.
template <class T1, class T2, class F>
::Rx::Observable<NorvTuple<T1, T2>> Do(const ::Rx::Observable<NorvTuple<T1, T2>>& observable,
                                       F action) {
    return observable.Do(
        [action = std::move(action)](const NorvTuple<T1, T2>& t) { action(t.Item1(), t.Item2()); });
}

template <class T1, class T2, class T3, class F>
::Rx::Observable<NorvTuple<T1, T2, T3>> Do(
    const ::Rx::Observable<NorvTuple<T1, T2, T3>>& observable, F action) {
    return observable.Do([action = std::move(action)](const NorvTuple<T1, T2, T3>& t) {
        action(t.Item1(), t.Item2(), t.Item3());
    });
}

template <class T1, class T2, class T3, class T4, class F>
::Rx::Observable<NorvTuple<T1, T2, T3, T4>> Do(
    const ::Rx::Observable<NorvTuple<T1, T2, T3, T4>>& observable, F action) {
    return observable.Do([action = std::move(action)](const NorvTuple<T1, T2, T3, T4>& t) {
        action(t.Item1(), t.Item2(), t.Item3(), t.Item4());
    });
}

}  // namespace Norvale::Utilities::Rx::ObservableEx
