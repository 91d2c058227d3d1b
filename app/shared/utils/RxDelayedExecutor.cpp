/*
 * Turns a delayed call into a subscription to a main-thread timer and hands that subscription back
 * as the cancel handle.
 */
#include "app/shared/utils/RxDelayedExecutor.h"

#include "platform_if/rx/Scheduler.h"
#include "platform_if/rx/TimeSources.h"

#include <utility>

namespace Norvale::Application {

Reactive::DisposablePtr RxDelayedExecutor::Execute(Reactive::Duration delay,
                                                   std::function<void()> action) {
    // The subscription's callback owns the moved action; the timer's number is ignored.
    return Reactive::Timer(delay, Reactive::Schedulers::MainThread())
        .Subscribe([action = std::move(action)](std::int64_t) { action(); });
}

}  // namespace Norvale::Application
