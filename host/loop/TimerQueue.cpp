/*
 * Keeps timers in a binary heap inside a vector, ordered by due time and then by a sequence number
 * given at Push. Pop and PopDue take from the front, while TakeAll and PendingCount go through the
 * vector as it lies.
 */
#include "host/loop/TimerQueue.h"

#include <algorithm>
#include <utility>

namespace Norvale::Host {

namespace {

// A max-heap of this order keeps the earliest timer at the front.
template <class E>
bool Later(const E& a, const E& b) {
    return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

}  // namespace

void TimerQueue::Push(Reactive::TimePoint due, Timer timer) {
    entries_.push_back({due, nextSequence_++, std::move(timer)});
    std::push_heap(entries_.begin(), entries_.end(), Later<Entry>);
}

TimerQueue::Timer TimerQueue::Pop() {
    std::pop_heap(entries_.begin(), entries_.end(), Later<Entry>);
    Timer timer = std::move(entries_.back().timer);
    entries_.pop_back();
    return timer;
}

TimerQueue::Timer TimerQueue::PopDue(Reactive::TimePoint now, std::uint64_t mark) {
    // With a mark of 5, a front timer of sequence 5 stays queued even when due, so work that keeps
    // rescheduling itself cannot prolong a round forever.
    if (entries_.empty() || entries_.front().due > now || entries_.front().sequence >= mark) {
        return nullptr;
    }
    return Pop();
}

std::vector<TimerQueue::Timer> TimerQueue::TakeAll() {
    std::vector<Timer> timers;
    timers.reserve(entries_.size());
    for (auto& entry : entries_) timers.push_back(std::move(entry.timer));
    entries_.clear();
    return timers;
}

std::size_t TimerQueue::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return !e.timer->IsDone(); }));
}

}  // namespace Norvale::Host
