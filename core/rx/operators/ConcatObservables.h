#pragma once
// `first | ConcatObservables(second, third, ...)`: the streams one after another, each subscribed
// when the previous one completes; an error ends the whole. A list made at run time is
// Reactive::Concat(streams).

#include "platform_if/rx/Pipe.h"
#include "platform_if/rx/operators/Combine.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvale::VantaReactiveX::VantaRxExtensions {

template <class T, std::size_t Count>
struct ConcatObservablesOperator {
    std::array<::Reactive::Observable<T>, Count> more;

    ::Reactive::Observable<T> operator()(::Reactive::Observable<T> first) && {
        std::vector<::Reactive::Observable<T>> sources;
        sources.reserve(Count + 1);
        sources.push_back(std::move(first));
        for (auto& source : more) sources.push_back(std::move(source));
        return ::Reactive::Concat(std::move(sources));
    }
};

template <class T, class... More>
requires(std::is_same_v<::Reactive::Observable<T>, More>&&...)
    ConcatObservablesOperator<T, 1 + sizeof...(More)> ConcatObservables(
        ::Reactive::Observable<T> next, More... more) {
    return {{std::move(next), std::move(more)...}};
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
