#pragma once
// `source | SwitchIfEmpty(other)`: the source's first value; when the source completes without one
// or fails with MaybeNullValueException, the stream of `other()` instead.

#include "core/rx/FallbackObservables.h"
#include "platform_if/rx/Pipe.h"

#include <memory>
#include <utility>

namespace Norvale::VantaReactiveX::VantaRxExtensions {

template <class F>
struct SwitchIfEmptyOperator {
    F other;

    template <class T>
    ::Reactive::Observable<T> operator()(::Reactive::Observable<T> source) && {
        return ::Reactive::Observable<T>(
            std::make_shared<const Observables::SwitchIfEmptyObservable<T>>(
                std::move(source), Observables::Fallback<T>(std::move(other))));
    }
};

template <class F>
SwitchIfEmptyOperator<F> SwitchIfEmpty(F other) {
    return {std::move(other)};
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
