#pragma once
// A multicast event of the scene host (a button's click, a toggle's change, an input's edit).
// Listeners are called in the order they were added; a listener may add or remove listeners while
// the event runs: removed ones are not called again, added ones are called from the next Invoke.
//
//   Event<bool> changed;
//   auto token = changed.AddListener([](bool on) { ... });
//   changed.Invoke(true);
//   changed.RemoveListener(token);

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Norvale::Scene {

template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token AddListener(Listener listener) {
        const Token token = ++lastToken_;
        entries_.push_back({token, std::make_shared<const Listener>(std::move(listener))});
        return token;
    }

    void RemoveListener(Token token) {
        for (auto& entry : entries_) {
            if (entry.token == token) {
                entry.token = 0;
                entry.listener = nullptr;
                pendingRemovals_ = true;
            }
        }
        Compact();
    }

    void RemoveAllListeners() {
        for (auto& entry : entries_) {
            entry.token = 0;
            entry.listener = nullptr;
        }
        pendingRemovals_ = true;
        Compact();
    }

    void Invoke(Args... args) {
        ++invoking_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held, so that a listener that removes itself keeps its own closure alive; sharing it
            // costs no allocation, so an event raised every frame does not touch the heap.
            if (entries_[i].token != 0) {
                const std::shared_ptr<const Listener> listener = entries_[i].listener;
                (*listener)(args...);
            }
        }
        --invoking_;
        Compact();
    }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& entry : entries_) count += entry.token != 0 ? 1 : 0;
        return count;
    }

  private:
    struct Entry {
        Token token;
        std::shared_ptr<const Listener> listener;
    };

    void Compact() {
        if (invoking_ > 0 || !pendingRemovals_) return;
        std::erase_if(entries_, [](const Entry& entry) { return entry.token == 0; });
        pendingRemovals_ = false;
    }

    std::vector<Entry> entries_;
    Token lastToken_ = 0;
    int invoking_ = 0;
    bool pendingRemovals_ = false;
};

}  // namespace Norvale::Scene
