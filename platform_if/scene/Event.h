#pragma once
// A multicast event of the scene host (a button's click, a toggle's change, an input's edit).
// Listeners are called in the order they were added; a listener may add or remove listeners while
// the event runs: removed ones are not called again, added ones are called from the next Invoke.
//
// Adding a listener gives a disposable handle, as subscribing to a stream does, so event
// listeners and stream subscriptions share one `Reactive::CompositeDisposable` and end with its
// owner. Disposing the handle removes the listener; dropping it does not. The handle refers to
// the event weakly: disposing it after the event is gone does nothing.
//
//   Reactive::CompositeDisposable subscriptions;
//   subscriptions.Add(button->OnClick().AddListener([this] { Play(); }));
//   ...
//   subscriptions.Dispose();  // the click no longer plays
//
// An event and its handles belong to the main thread, as the scene does.

#include "platform_if/rx/Disposable.h"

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

    Event() = default;
    // Listeners belong to the event they were added to: a copy would call them twice.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    Reactive::DisposablePtr AddListener(Listener listener) {
        if (!listeners_) listeners_ = std::make_shared<Listeners>();
        const std::uint64_t id = ++listeners_->lastId;
        listeners_->entries.push_back({id, std::make_shared<const Listener>(std::move(listener))});
        return std::make_shared<Handle>(listeners_, id);
    }

    void RemoveAllListeners() {
        if (!listeners_) return;
        for (auto& entry : listeners_->entries) entry.Clear();
        listeners_->pendingRemovals = true;
        listeners_->Compact();
    }

    void Invoke(Args... args) {
        // Held, so that a listener that destroys the event's owner does not pull the list away
        // from under this loop.
        const std::shared_ptr<Listeners> listeners = listeners_;
        if (!listeners) return;
        ++listeners->invoking;
        const std::size_t count = listeners->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held, so that a listener that removes itself keeps its own closure alive; sharing it
            // costs no allocation, so an event raised every frame does not touch the heap.
            if (listeners->entries[i].id != 0) {
                const std::shared_ptr<const Listener> listener = listeners->entries[i].listener;
                (*listener)(args...);
            }
        }
        --listeners->invoking;
        listeners->Compact();
    }

    std::size_t ListenerCount() const {
        if (!listeners_) return 0;
        std::size_t count = 0;
        for (const auto& entry : listeners_->entries) count += entry.id != 0 ? 1 : 0;
        return count;
    }

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const Listener> listener;

        void Clear() {
            id = 0;
            listener = nullptr;
        }
    };

    struct Listeners {
        std::vector<Entry> entries;
        std::uint64_t lastId = 0;
        int invoking = 0;
        bool pendingRemovals = false;

        void Remove(std::uint64_t id) {
            for (auto& entry : entries) {
                if (entry.id == id) {
                    entry.Clear();
                    pendingRemovals = true;
                }
            }
            Compact();
        }

        void Compact() {
            if (invoking > 0 || !pendingRemovals) return;
            std::erase_if(entries, [](const Entry& entry) { return entry.id == 0; });
            pendingRemovals = false;
        }
    };

    class Handle final : public Reactive::IDisposable {
      public:
        Handle(const std::shared_ptr<Listeners>& listeners, std::uint64_t id)
            : listeners_(listeners), id_(id) {}

        void Dispose() override {
            if (const auto listeners = std::exchange(listeners_, {}).lock()) listeners->Remove(id_);
        }

      private:
        std::weak_ptr<Listeners> listeners_;
        std::uint64_t id_;
    };

    // Made by the first listener, so an event nobody listens to costs no allocation.
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace Norvale::Scene
