#pragma once
// How the registry picks a constructor: the element of greatest weight, the last one among
// equal weights.
//
//   MaximumBy(constructors, [](const auto& c) { return c.ParameterCount; })

#include "platform_if/runtime/Throw.h"

#include <functional>
#include <iterator>

namespace Norvale::Application::CollectionExtensions {

// Folds pairwise, keeping the current element only when its weight is strictly greater than the
// next one's. Throws System::InvalidOperationException on an empty collection.
template <class Collection, class Weight>
auto MaximumBy(const Collection& collection, Weight&& weight) {
    auto current = std::begin(collection);
    const auto end = std::end(collection);
    if (current == end) System::ThrowInvalidOperation("Sequence contains no elements");
    for (auto next = std::next(current); next != end; ++next) {
        if (!(std::invoke(weight, *current) > std::invoke(weight, *next))) current = next;
    }
    return *current;
}

}  // namespace Norvale::Application::CollectionExtensions
