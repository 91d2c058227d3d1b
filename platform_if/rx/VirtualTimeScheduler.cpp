/*
 * Keeps scheduled work in a heap with the earliest item in front, and runs it only from the calls
 * that move the clock. Schedule pushes an item; AdvanceBy, AdvanceTo and Start all drain the heap
 * through RunNext, which runs at most one item a call. Cancelled items stay in the heap until they
 * reach the front.
 */
#include "platform_if/rx/VirtualTimeScheduler.h"

#include <algorithm>

namespace Reactive {

struct VirtualTimeScheduler::Item {
    TimePoint due;
    uint64_t sequence;
    std::shared_ptr<ScheduledAction> action;
};

namespace {

// Standard heaps keep the greatest element in front; comparing by "later" makes that the earliest,
// so items due at 5, 3 and 3 leave as the first 3, the second 3, then 5.
struct Later {
    template <class P>
    bool operator()(const P& a, const P& b) const {
        return a->due != b->due ? a->due > b->due : a->sequence > b->sequence;
    }
};

}  // namespace

DisposablePtr VirtualTimeScheduler::Schedule(std::function<void()> action, Duration dueTime) {
    auto scheduled = std::make_shared<ScheduledAction>(std::move(action));
    auto handle = scheduled->Handle();
    heap_.push_back(std::make_shared<Item>(
        Item{now_ + std::max(dueTime, Duration::zero()), nextSequence_++, std::move(scheduled)}));
    std::push_heap(heap_.begin(), heap_.end(), Later{});
    return handle;
}

bool VirtualTimeScheduler::RunNext(TimePoint limit) {
    while (!heap_.empty()) {
        if (heap_.front()->due > limit) return false;
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        auto item = std::move(heap_.back());
        // The item leaves the heap before it runs, as its action may schedule more work and
        // reorder heap_.
        heap_.pop_back();
        if (item->action->IsDone()) continue;
        now_ = std::max(now_, item->due);
        item->action->Run();
        return true;
    }
    return false;
}

void VirtualTimeScheduler::AdvanceBy(Duration duration) {
    AdvanceTo(now_ + duration);
}

void VirtualTimeScheduler::AdvanceTo(TimePoint time) {
    while (RunNext(time)) {
    }
    now_ = std::max(now_, time);
}

void VirtualTimeScheduler::Start() {
    while (RunNext(TimePoint::max())) {
    }
}

std::size_t VirtualTimeScheduler::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(heap_.begin(), heap_.end(),
                      [](const std::shared_ptr<Item>& item) { return !item->action->IsDone(); }));
}

}  // namespace Reactive
