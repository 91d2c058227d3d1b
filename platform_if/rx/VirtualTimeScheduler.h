#pragma once
// A scheduler whose clock moves only when told to, for exact and instant tests of timed streams.
// Work runs on the thread that advances the clock, in due order (scheduling order for equal times),
// with Now() set to each item's due time while it runs. Single-threaded.
//
//   auto scheduler = std::make_shared<Reactive::VirtualTimeScheduler>();
//   auto handle = Reactive::Timer(std::chrono::seconds(1), scheduler).Subscribe(...);
//   scheduler->AdvanceBy(std::chrono::seconds(1));  // the timer fires here

#include "platform_if/rx/ScheduledAction.h"
#include "platform_if/rx/Scheduler.h"

#include <cstdint>
#include <vector>

namespace Reactive {

class VirtualTimeScheduler final : public IScheduler {
  public:
    TimePoint Now() const override { return now_; }
    DisposablePtr Schedule(std::function<void()> action, Duration dueTime) override;

    // Runs the work due up to now + duration (including work that this work schedules within it),
    // then sets the clock to now + duration.
    void AdvanceBy(Duration duration);
    void AdvanceTo(TimePoint time);
    // Runs everything scheduled, moving the clock as far as needed.
    void Start();
    std::size_t PendingCount() const;

  private:
    struct Item;
    bool RunNext(TimePoint limit);

    TimePoint now_{};
    uint64_t nextSequence_ = 0;
    std::vector<std::shared_ptr<Item>> heap_;
};

}  // namespace Reactive
