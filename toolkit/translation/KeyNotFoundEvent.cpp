/*
 * Keeps the handlers in an immutable list that each change replaces with an edited copy, so
 * raising needs no lock.
 */
#include "toolkit/translation/KeyNotFoundEvent.h"

#include <algorithm>

namespace Norvale::Translation {

template <class Change>
void KeyNotFoundEvent::Update(Change change) {
    auto current = handlers_.load();
    for (;;) {
        auto next = std::make_shared<Handlers>(*current);
        change(*next);
        // On failure `current` receives the newer list and the change runs again on a fresh copy.
        // A change must therefore be repeatable, which is why Add copies its handler instead of
        // moving it.
        if (handlers_.compare_exchange_weak(current, std::shared_ptr<const Handlers>(next))) return;
    }
}

KeyNotFoundToken KeyNotFoundEvent::Add(KeyNotFoundHandler handler) {
    const KeyNotFoundToken token{nextId_.fetch_add(1)};
    Update([&](Handlers& handlers) { handlers.emplace_back(token, handler); });
    return token;
}

void KeyNotFoundEvent::Remove(KeyNotFoundToken token) {
    Update([&](Handlers& handlers) {
        std::erase_if(handlers, [&](const auto& entry) { return entry.first == token; });
    });
}

void KeyNotFoundEvent::Raise(const std::string& key) const {
    const auto snapshot = handlers_.load();
    for (const auto& [token, handler] : *snapshot) {
        // Calling an empty std::function would throw.
        if (handler) handler(key);
    }
}

}  // namespace Norvale::Translation
