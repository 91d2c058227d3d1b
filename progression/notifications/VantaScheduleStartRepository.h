#pragma once
// The schedule start in the device's preferences store, under one device-wide key (not per
// user), in the round-trip text form.

#include "progression/notifications/ScheduleStartRepository.h"

#include <string_view>

namespace Norvale::Features::Notifications {

class VantaScheduleStartRepository final : public ScheduleStartRepository {
  public:
    static constexpr std::string_view PlayerPrefsKey = "Notifications/ScheduleStartTime";

    void SetScheduleStartTime(const System::DateTime& dateTime) override;
    // A stored text that is not a round-trip date counts as no start, so a damaged store only
    // restarts the schedule.
    System::DateTime GetScheduleStartTime() override;
};

}  // namespace Norvale::Features::Notifications
