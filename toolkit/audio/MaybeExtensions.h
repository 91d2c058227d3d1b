#pragma once

#include "core/maybe/Maybe.h"
#include "platform_if/rx/Rx.h"

#include <functional>
#include <type_traits>

namespace Norvale::Audio::Controllers::MaybeExtensions {

// The stream `other` gives for a present value; for Nothing, a stream that completes at once.
template <class T, class F>
auto SelectObservable(const Functional::Maybe::Maybe<T>& source, F other) {
    using Result = std::invoke_result_t<F&, const T&>;
    if (source.HasValue()) return Result(std::invoke(other, source.Value()));
    return ::Reactive::Empty<typename Result::ValueType>();
}

}  // namespace Norvale::Audio::Controllers::MaybeExtensions
