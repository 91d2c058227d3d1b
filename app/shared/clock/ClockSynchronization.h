#pragma once
// Moves dates between the server's clock and the device's, with offsets read anew at every call.

#include "platform_if/runtime/DateTime.h"

namespace Norvale::Application {

class ClockSynchronization {
  public:
    virtual ~ClockSynchronization() = default;
    virtual System::DateTime ServerToDevice(System::DateTime serverTime) const = 0;
    virtual System::DateTime DeviceToServer(System::DateTime time) const = 0;
};

}  // namespace Norvale::Application
