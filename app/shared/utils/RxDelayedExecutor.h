#pragma once
// DelayedExecutor on a timer of the main-thread scheduler.

#include "app/shared/utils/DelayedExecutor.h"

namespace Norvale::Application {

class RxDelayedExecutor final : public DelayedExecutor {
  public:
    Reactive::DisposablePtr Execute(Reactive::Duration delay,
                                    std::function<void()> action) override;
};

}  // namespace Norvale::Application
