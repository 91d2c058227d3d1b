#pragma once
// `source | SwitchIfError(other)`: the source's first value or completion; on any error of the
// source, the stream of `other()` instead.

#include "core/rx/FallbackObservables.h"
#include "platform_if/rx/Pipe.h"

#include <memory>
#include <utility>

namespace Norvale::VantaReactiveX::VantaRxExtensions {

template <class F>
struct SwitchIfErrorOperator {
    F other;

    template <class T>
    ::Reactive::Observable<T> operator()(::Reactive::Observable<T> source) && {
        return ::Reactive::Observable<T>(
            std::make_shared<const Observables::SwitchIfErrorObservable<T>>(
                std::move(source), Observables::Fallback<T>(std::move(other))));
    }
};

template <class F>
SwitchIfErrorOperator<F> SwitchIfError(F other) {
    return {std::move(other)};
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
