#pragma once
// Select whose selector may throw: the failure ends the stream through OnError, as the Rx
// contract has it, instead of escaping into the source that delivered the value.
//
//   auto parsed = Norvale::Utils::SelectOrFail(texts, [](const std::string& t) { return Parse(t);
//   });

#include "platform_if/rx/Rx.h"

#include <exception>
#include <type_traits>

namespace Norvale::Utils {

template <class T, class F>
auto SelectOrFail(const Rx::Observable<T>& source, F selector) {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return source.SelectMany([selector = std::move(selector)](const T& value) -> Rx::Observable<R> {
        try {
            return Rx::Return(selector(value));
        } catch (...) {
            return Rx::Throw<R>(std::current_exception());
        }
    });
}

}  // namespace Norvale::Utils
