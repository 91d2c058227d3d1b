/*
 * Keeps the hooks of one phase and calls them in turn. Removal has two steps: a handle, on
 * whatever thread, only marks its entry and flags the list as dirty, and the main thread erases
 * marked entries once the outermost Run is over. The vector itself is therefore changed only by
 * Add and Compact.
 */
#include "host/loop/HookList.h"

#include "host/loop/UnhandledErrors.h"

#include <algorithm>
#include <utility>

namespace Norvale::Host {

struct HookList::Entry {
    explicit Entry(std::function<void()> hook_) : hook(std::move(hook_)) {}
    std::function<void()> hook;
    std::atomic<bool> removed{false};
};

// Owns neither the list nor the hook: dropping the handle does not remove the hook, and disposing
// after the list is gone does nothing.
class HookList::Handle final : public Reactive::IDisposable {
  public:
    Handle(std::weak_ptr<HookList> list, std::weak_ptr<Entry> entry)
        : list_(std::move(list)), entry_(std::move(entry)) {}

    void Dispose() override {
        const auto entry = entry_.lock();
        // The exchange lets only the first of several Dispose calls go on to flag the list.
        if (!entry || entry->removed.exchange(true, std::memory_order_acq_rel)) return;
        if (const auto list = list_.lock()) list->dirty_.store(true, std::memory_order_release);
    }

  private:
    std::weak_ptr<HookList> list_;
    std::weak_ptr<Entry> entry_;
};

Reactive::DisposablePtr HookList::Add(std::function<void()> hook) {
    auto entry = std::make_shared<Entry>(std::move(hook));
    entries_.push_back(entry);
    return std::make_shared<Handle>(weak_from_this(), entry);
}

void HookList::Run() {
    ++running_;
    // Fixed before the loop, so hooks added by these hooks lie beyond the bound.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the handle (no allocation): a hook may add hooks and move the vector.
        const std::shared_ptr<Entry> entry = entries_[i];
        if (entry->removed.load(std::memory_order_acquire)) continue;
        UnhandledErrors::RunReporting(entry->hook);
    }
    --running_;
    // A nested Run leaves erasing to the outermost one, whose indices would otherwise shift.
    if (running_ == 0 && dirty_.exchange(false, std::memory_order_acq_rel)) Compact();
}

void HookList::Compact() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) {
        return entry->removed.load(std::memory_order_acquire);
    });
}

std::size_t HookList::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const std::shared_ptr<Entry>& entry) {
            return !entry->removed.load(std::memory_order_acquire);
        }));
}

}  // namespace Norvale::Host
