/*
 * Keeps an immutable list behind an atomic pointer. Add and Remove change a copy and swap it in,
 * starting over when another thread swapped first; Invoke and Count each work on one loaded list.
 */
#include "platform/analytics/tagger/UserUpdateListeners.h"

#include <algorithm>
#include <utility>

namespace Norvale::Analytics {

UserUpdateListeners::Token UserUpdateListeners::Add(UserUpdateEvent handler) {
    // A null handler uses up a number too: if it gets 2, the next handler gets 3, so its token
    // matches no entry.
    const Token token = ++lastToken_;
    if (!handler) return token;
    const auto shared = std::make_shared<const UserUpdateEvent>(std::move(handler));
    auto current = list_.load();
    while (true) {
        auto next = std::make_shared<List>(*current);
        next->push_back({token, shared});
        // On failure current receives the list now stored and next has been moved from, so the
        // copy is rebuilt.
        if (list_.compare_exchange_weak(current, std::move(next))) return token;
    }
}

void UserUpdateListeners::Remove(Token token) {
    auto current = list_.load();
    while (true) {
        // Searched again in each round, since another thread may have shifted or removed the
        // entry.
        const auto found = std::ranges::find(*current, token, &Entry::token);
        if (found == current->end()) return;
        auto next = std::make_shared<List>(*current);
        next->erase(next->begin() + (found - current->begin()));
        if (list_.compare_exchange_weak(current, std::move(next))) return;
    }
}

void UserUpdateListeners::Invoke(UserInfo& userInfo) const {
    // The snapshot keeps every handler alive for the run, also one that removes itself.
    const auto snapshot = list_.load();
    for (const auto& entry : *snapshot) (*entry.handler)(userInfo);
}

std::size_t UserUpdateListeners::Count() const {
    return list_.load()->size();
}

}  // namespace Norvale::Analytics
