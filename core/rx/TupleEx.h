#pragma once
// Maps a stream of tuples with a function that takes the items as separate arguments:
//
//   SelectTup(timer, [](float elapsed, float total) { return elapsed / total; });
//
// Inside Norvale::Utilities::Rx the facility is `::Rx`, as `Rx` names this namespace.

#include "core/rx/NorvTuple.h"
#include "platform_if/rx/Rx.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Norvale::Utilities::Rx {

template <class T1, class T2, class F>
auto SelectTup(const ::Reactive::Observable<NorvTuple<T1, T2>>& observable, F selector) {
    return observable.Select([selector = std::move(selector)](const NorvTuple<T1, T2>& t) {
        return std::invoke(selector, t.Item1(), t.Item2());
    });
}

template <class T1, class T2, class T3, class F>
auto SelectTup(const ::Reactive::Observable<NorvTuple<T1, T2, T3>>& observable, F selector) {
    return observable.Select([selector = std::move(selector)](const NorvTuple<T1, T2, T3>& t) {
        return std::invoke(selector, t.Item1(), t.Item2(), t.Item3());
    });
}

template <class T1, class T2, class T3, class T4, class F>
auto SelectTup(const ::Reactive::Observable<NorvTuple<T1, T2, T3, T4>>& observable, F selector) {
    return observable.Select([selector = std::move(selector)](const NorvTuple<T1, T2, T3, T4>& t) {
        return std::invoke(selector, t.Item1(), t.Item2(), t.Item3(), t.Item4());
    });
}

}  // namespace Norvale::Utilities::Rx
