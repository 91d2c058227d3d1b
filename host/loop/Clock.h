#pragma once
// The host's clock: the one source of time for frames, timers and the main-thread scheduler.
// Elapsed time since the clock started; readable from any thread.

#include "platform_if/rx/Scheduler.h"

#include <atomic>
#include <chrono>

namespace Norvale::Host {

class IClock {
  public:
    virtual ~IClock() = default;
    virtual Reactive::Duration Elapsed() const = 0;
};

class RealClock final : public IClock {
  public:
    Reactive::Duration Elapsed() const override {
        return std::chrono::duration_cast<Reactive::Duration>(std::chrono::steady_clock::now() -
                                                              start_);
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Moves only when told to; tests step it through the frame loop.
class VirtualClock final : public IClock {
  public:
    Reactive::Duration Elapsed() const override {
        return Reactive::Duration(elapsed_.load(std::memory_order_acquire));
    }
    void Advance(Reactive::Duration duration) {
        elapsed_.fetch_add(duration.count(), std::memory_order_acq_rel);
    }

  private:
    std::atomic<Reactive::Duration::rep> elapsed_{0};
};

}  // namespace Norvale::Host
