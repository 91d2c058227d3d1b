/*
 * Turns frame updates into remaining times: each frame reads the clock, ends the stream once past
 * the end, and otherwise passes on only if it is far enough from the last tick.
 */
#include "app/shared/clock/CountDown.h"

#include "platform_if/rx/FrameSources.h"
#include "platform_if/rx/Sources.h"

namespace Norvale::Application {

CountDown::CountDown(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

Reactive::Observable<System::TimeSpan> CountDown::Run(System::TimeSpan totalDuration) const {
    return Run(totalDuration, System::TimeSpan::FromSeconds(1));
}

Reactive::Observable<System::TimeSpan> CountDown::Run(System::TimeSpan totalDuration,
                                                      System::TimeSpan timeBetweenTicks) const {
    const System::DateTime start = clock_->Now();
    const System::DateTime end = start + totalDuration;
    return Reactive::Defer([clock = clock_, start, end, timeBetweenTicks] {
        // Made inside Defer so that each subscription has its own last tick; with a shared one,
        // subscribers would swallow each other's ticks.
        auto lastTick = std::make_shared<System::DateTime>(start);
        return Reactive::EveryUpdate()
            .Select([clock](std::int64_t) { return clock->Now(); })
            .TakeWhile([end](const System::DateTime& now) { return now <= end; })
            .Where([lastTick, timeBetweenTicks](const System::DateTime& now) {
                // Measured from the frame that last ticked, not from a fixed grid, so delays add
                // up: after a one-second tick at 1.01 s, a frame at 2.00 s does not tick.
                if (now - *lastTick < timeBetweenTicks) return false;
                *lastTick = now;
                return true;
            })
            .Select([end, lastTick](const System::DateTime&) { return end - *lastTick; });
    });
}

}  // namespace Norvale::Application
