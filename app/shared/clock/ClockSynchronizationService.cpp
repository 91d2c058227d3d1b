/*
 * Shifts a date by the clocks' present difference: with the server at 12:00 and the device at
 * 10:30, ServerToDevice turns 00:00 into 22:30 of the previous day, and DeviceToServer turns it
 * back.
 */
#include "app/shared/clock/ClockSynchronizationService.h"

namespace Norvale::Application {

ClockSynchronizationService::ClockSynchronizationService(
    std::shared_ptr<ServerClockService> serverClock, std::shared_ptr<Clock> deviceClock)
    : serverClock_(std::move(serverClock)), deviceClock_(std::move(deviceClock)) {}

System::DateTime ClockSynchronizationService::ServerToDevice(System::DateTime serverTime) const {
    return serverTime + (deviceClock_->Now() - serverClock_->NowInServer());
}

System::DateTime ClockSynchronizationService::DeviceToServer(System::DateTime time) const {
    return time + (serverClock_->NowInServer() - deviceClock_->Now());
}

}  // namespace Norvale::Application
