#pragma once
// A per-frame countdown on the registry's Clock: the remaining time once per tick, ending on the
// first frame after the end without a final value.
//
//   countDown->Run(TimeSpan::FromSeconds(3)).Subscribe([](TimeSpan left) { ... });   // ~2s, ~1s,
//   ~0s

#include "app/di/Constructors.h"
#include "app/shared/clock/Clock.h"
#include "platform_if/runtime/TimeSpan.h"
#include "platform_if/rx/Observable.h"

#include <memory>
#include <tuple>

namespace Norvale::Application {

class CountDown {
  public:
    using Constructors = std::tuple<Ctor<Clock>>;
    explicit CountDown(std::shared_ptr<Clock> clock);

    // Run(totalDuration, one second).
    Reactive::Observable<System::TimeSpan> Run(System::TimeSpan totalDuration) const;
    // The clock is read once now: the end is now + totalDuration. Every frame after that, past
    // the end the stream completes; otherwise, once at least timeBetweenTicks has passed since
    // the last tick, it ticks and yields end - tick. Never negative.
    Reactive::Observable<System::TimeSpan> Run(System::TimeSpan totalDuration,
                                               System::TimeSpan timeBetweenTicks) const;

  private:
    std::shared_ptr<Clock> clock_;
};

}  // namespace Norvale::Application
