#pragma once
// Chains an operator written outside Observable<T>: `source | op` is `op(source)`, so that members
// and operators of other libraries read left to right in one chain.
//
//   auto settings = repository->Get(id).ObserveOn(scheduler)
//                   | SwitchIfEmpty([] { return Reactive::Return(Defaults()); })
//                   | SelectError(ToDomainError);
//
// An operator is a small function object in a header of its own, made by a function of the
// operator's name from its arguments (which it only stores) and called once, as an rvalue, with the
// source. `|` takes the operator by value: a temporary is moved, so a chain costs what the nested
// calls would; a named operator is copied, so it can serve several chains.

#include "platform_if/rx/Observable.h"

#include <concepts>
#include <utility>

namespace Reactive {

template <class T, class Op>
requires std::invocable<Op&&, Observable<T>>
auto operator|(Observable<T> source, Op op) {
    return std::move(op)(std::move(source));
}

}  // namespace Reactive
