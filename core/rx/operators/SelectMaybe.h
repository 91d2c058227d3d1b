#pragma once
// `source | SelectMaybe(f)`, f from a value to a Maybe<U>: a present answer is delivered as U, the
// first absent one completes the stream.

#include "core/maybe/Maybe.h"
#include "core/rx/FallbackObservables.h"
#include "platform_if/rx/Pipe.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Norvale::VantaReactiveX::VantaRxExtensions {

template <class F>
struct SelectMaybeOperator {
    F select;

    template <class T>
    auto operator()(::Reactive::Observable<T> source) && {
        using U = typename std::invoke_result_t<F&, const T&>::ValueType;
        return ::Reactive::Observable<U>(
            std::make_shared<const Observables::SelectMaybeObservable<T, U>>(
                std::move(source),
                std::function<Functional::Maybe::Maybe<U>(const T&)>(std::move(select))));
    }
};

template <class F>
SelectMaybeOperator<F> SelectMaybe(F select) {
    return {std::move(select)};
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
