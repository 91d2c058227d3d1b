#pragma once
// ClockSynchronization over the server clock and the registry's Clock (device time): each call
// reads both clocks once.

#include "app/di/Constructors.h"
#include "app/shared/clock/Clock.h"
#include "app/shared/clock/ClockSynchronization.h"
#include "app/shared/clock/ServerClockService.h"

#include <memory>
#include <tuple>

namespace Norvale::Application {

class ClockSynchronizationService final : public ClockSynchronization {
  public:
    using Constructors = std::tuple<Ctor<ServerClockService, Clock>>;
    ClockSynchronizationService(std::shared_ptr<ServerClockService> serverClock,
                                std::shared_ptr<Clock> deviceClock);

    // serverTime + (device now - server now).
    System::DateTime ServerToDevice(System::DateTime serverTime) const override;
    // time + (server now - device now).
    System::DateTime DeviceToServer(System::DateTime time) const override;

  private:
    std::shared_ptr<ServerClockService> serverClock_;
    std::shared_ptr<Clock> deviceClock_;
};

}  // namespace Norvale::Application
