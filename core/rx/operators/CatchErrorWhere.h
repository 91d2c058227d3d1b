#pragma once
// `source | CatchErrorWhere(predicate, other)`: on an error for which predicate(std::exception_ptr)
// holds, the stream of `other()`; any other error passes as it is.

#include "core/rx/FallbackObservables.h"
#include "platform_if/rx/Pipe.h"

#include <memory>
#include <utility>

namespace Norvale::VantaReactiveX::VantaRxExtensions {

template <class P, class F>
struct CatchErrorWhereOperator {
    P predicate;
    F other;

    template <class T>
    ::Reactive::Observable<T> operator()(::Reactive::Observable<T> source) && {
        return ::Reactive::Observable<T>(
            std::make_shared<const Observables::CatchErrorWhereObservable<T>>(
                std::move(source), Observables::Fallback<T>(std::move(other)),
                Observables::ErrorPredicate(std::move(predicate))));
    }
};

template <class P, class F>
CatchErrorWhereOperator<P, F> CatchErrorWhere(P predicate, F other) {
    return {std::move(predicate), std::move(other)};
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
