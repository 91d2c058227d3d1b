#pragma once
// The handlers told of a missing translation key. Handlers are added and removed from any thread;
// raising walks a snapshot, so a handler added or removed meanwhile takes effect from the next
// raise, and a handler may add or remove handlers itself.
//
//   const auto token = translator->AddOnKeyNotFound([](const std::string& key) { ... });
//   translator->RemoveOnKeyNotFound(token);

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Translation {

using KeyNotFoundHandler = std::function<void(const std::string& key)>;

// Names one added handler, for removing it.
struct KeyNotFoundToken {
    std::uint64_t Id = 0;
    friend bool operator==(KeyNotFoundToken, KeyNotFoundToken) = default;
};

class KeyNotFoundEvent {
  public:
    KeyNotFoundEvent() = default;
    KeyNotFoundEvent(const KeyNotFoundEvent&) = delete;
    KeyNotFoundEvent& operator=(const KeyNotFoundEvent&) = delete;

    KeyNotFoundToken Add(KeyNotFoundHandler handler);
    // Removing a token that is not (or no longer) added changes nothing.
    void Remove(KeyNotFoundToken token);
    // Calls every handler, in the order they were added, on the calling thread.
    void Raise(const std::string& key) const;

  private:
    using Handlers = std::vector<std::pair<KeyNotFoundToken, KeyNotFoundHandler>>;

    template <class Change>
    void Update(Change change);

    std::atomic<std::uint64_t> nextId_{1};
    std::atomic<std::shared_ptr<const Handlers>> handlers_{std::make_shared<const Handlers>()};
};

}  // namespace Norvale::Translation
