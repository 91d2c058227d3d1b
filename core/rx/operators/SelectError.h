#pragma once
// `source | SelectError(transform)`: every value and the completion pass; an error becomes
// transform(error), a std::exception_ptr.

#include "core/rx/FallbackObservables.h"
#include "platform_if/rx/Pipe.h"

#include <memory>
#include <utility>

namespace Norvale::VantaReactiveX::VantaRxExtensions {

template <class F>
struct SelectErrorOperator {
    F transform;

    template <class T>
    ::Reactive::Observable<T> operator()(::Reactive::Observable<T> source) && {
        return ::Reactive::Observable<T>(
            std::make_shared<const Observables::SelectErrorObservable<T>>(
                std::move(source), Observables::ErrorTransform(std::move(transform))));
    }
};

template <class F>
SelectErrorOperator<F> SelectError(F transform) {
    return {std::move(transform)};
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
