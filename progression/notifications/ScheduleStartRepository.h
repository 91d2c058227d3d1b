#pragma once
// Where the re-engagement schedule started: one moment for the device, kept across runs.

#include "platform_if/runtime/DateTime.h"

namespace Norvale::Features::Notifications {

class ScheduleStartRepository {
  public:
    virtual ~ScheduleStartRepository() = default;

    virtual void SetScheduleStartTime(const System::DateTime& dateTime) = 0;
    // DateTime::MinValue() when no start was stored.
    virtual System::DateTime GetScheduleStartTime() = 0;
};

}  // namespace Norvale::Features::Notifications
