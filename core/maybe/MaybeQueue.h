#pragma once
// Taking the head of a queue as a Maybe.

#include "core/maybe/Maybe.h"

#include <utility>

namespace Functional::Maybe {

// Removes the head and answers it through ToMaybe (a null head is removed and gives Nothing); an
// empty queue gives Nothing and stays as it is. Takes std::queue and std::deque alike.
template <class Q>
requires requires(Q& q) {
    q.front();
    q.empty();
}
Maybe<typename Q::value_type> DequeueMaybe(Q& items) {
    if (items.empty()) return Nothing;
    auto head = std::move(items.front());
    if constexpr (requires { items.pop_front(); }) {
        items.pop_front();
    } else {
        items.pop();
    }
    return ToMaybe(std::move(head));
}

}  // namespace Functional::Maybe
