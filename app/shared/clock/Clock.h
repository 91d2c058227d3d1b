#pragma once
// A source of "now". The registry's Clock is the device's UTC time (DefaultClock); the server's
// clock is ServerClockService.

#include "platform_if/runtime/DateTime.h"

namespace Norvale::Application {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual System::DateTime Now() const = 0;
};

}  // namespace Norvale::Application
