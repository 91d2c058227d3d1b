#pragma once
// The timers of a scheduler, earliest due first and, among timers due at the same moment, in the
// order they were scheduled. Not thread-safe: the scheduler guards it with its own lock.

#include "platform_if/rx/ScheduledAction.h"
#include "platform_if/rx/Scheduler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Norvale::Host {

class TimerQueue {
  public:
    using Timer = std::shared_ptr<Reactive::ScheduledAction>;

    void Push(Reactive::TimePoint due, Timer timer);

    bool Empty() const { return entries_.empty(); }
    // The earliest due time; the queue must not be empty.
    Reactive::TimePoint NextDue() const { return entries_.front().due; }
    // Marks the timers scheduled so far: `PopDue` leaves the later ones for another round.
    std::uint64_t Mark() const { return nextSequence_; }

    // The earliest timer; the queue must not be empty.
    Timer Pop();
    // The earliest timer due by `now` and scheduled before `mark`, or null.
    Timer PopDue(Reactive::TimePoint now, std::uint64_t mark);

    // Takes every timer out, in no particular order.
    std::vector<Timer> TakeAll();
    // The timers neither run nor cancelled.
    std::size_t PendingCount() const;

  private:
    struct Entry {
        Reactive::TimePoint due;
        std::uint64_t sequence;
        Timer timer;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace Norvale::Host
