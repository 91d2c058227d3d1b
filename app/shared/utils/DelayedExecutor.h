#pragma once
// Runs an action once after a delay on the main thread. The delay is not part of a presenter's
// subscription group: only disposing the handle cancels it.
//
//   auto handle = delayedExecutor->Execute(std::chrono::milliseconds(8500), [] { ShowResult(); });

#include "platform_if/rx/Disposable.h"
#include "platform_if/rx/Scheduler.h"

#include <functional>

namespace Norvale::Application {

class DelayedExecutor {
  public:
    virtual ~DelayedExecutor() = default;

    // Disposing the handle before the delay has passed cancels the call.
    virtual Reactive::DisposablePtr Execute(Reactive::Duration delay,
                                            std::function<void()> action) = 0;
};

}  // namespace Norvale::Application
