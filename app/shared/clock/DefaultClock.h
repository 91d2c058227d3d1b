#pragma once
// The device's current UTC time, from the platform's wall clock.

#include "app/shared/clock/Clock.h"
#include "platform_if/time/WallClock.h"

namespace Norvale::Application {

class DefaultClock final : public Clock {
  public:
    System::DateTime Now() const override {
        return System::DateTime::FromTimePoint(Platform::UtcNow());
    }
};

}  // namespace Norvale::Application
