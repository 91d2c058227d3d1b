#pragma once
// Maps a stream of tuples with a function that takes the items as separate arguments:
//
//   timer | SelectTup([](float elapsed, float total) { return elapsed / total; });

#include "core/rx/NorvTuple.h"
#include "platform_if/rx/Pipe.h"
#include "platform_if/rx/Rx.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Norvale::Utilities::Rx {
namespace Detail {

template <class F, class... Items>
decltype(auto) ApplyItems(const F& selector, const NorvTuple<Items...>& t) {
    if constexpr (sizeof...(Items) == 2) {
        return std::invoke(selector, t.Item1(), t.Item2());
    } else if constexpr (sizeof...(Items) == 3) {
        return std::invoke(selector, t.Item1(), t.Item2(), t.Item3());
    } else {
        return std::invoke(selector, t.Item1(), t.Item2(), t.Item3(), t.Item4());
    }
}

}  // namespace Detail

template <class F>
struct SelectTupOperator {
    F selector;

    template <class... Items>
    requires(sizeof...(Items) >= 2 && sizeof...(Items) <= 4) auto operator()(
        ::Reactive::Observable<NorvTuple<Items...>> source) && {
        return source.Select([selector = std::move(selector)](const NorvTuple<Items...>& t) {
            return Detail::ApplyItems(selector, t);
        });
    }
};

template <class F>
SelectTupOperator<F> SelectTup(F selector) {
    return {std::move(selector)};
}

}  // namespace Norvale::Utilities::Rx
