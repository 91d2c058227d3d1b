#pragma once
// At start-up, queues the five re-engagement notifications due 6 minutes, 1 hour, 6 hours,
// 2 days and 7 days after the schedule start, less those already behind. The start is kept on
// the device and set to now when it is more than a day old (or was never set); within that day
// each start-up queues only what is still ahead of start + offset.

#include "app/di/Constructors.h"
#include "progression/notifications/LocalNotificationsService.h"
#include "progression/notifications/ScheduleStartRepository.h"
#include "toolkit/translation/Translator.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::Notifications {

class ScheduleReengagementNotifications {
  public:
    // A start older than this many seconds is set anew.
    static constexpr std::int64_t ScheduleStartLifetimeSeconds = 86400;

    using Constructors =
        std::tuple<Application::Ctor<LocalNotificationsService, ScheduleStartRepository,
                                     Translation::Translator>>;

    ScheduleReengagementNotifications(std::shared_ptr<LocalNotificationsService> service,
                                      std::shared_ptr<ScheduleStartRepository> scheduleStart,
                                      std::shared_ptr<Translation::Translator> translator);

    void Execute();

  private:
    std::int64_t SecondsSinceScheduleStart(const System::DateTime& utcNow) const;

    std::shared_ptr<LocalNotificationsService> service_;
    std::shared_ptr<ScheduleStartRepository> scheduleStart_;
    std::shared_ptr<Translation::Translator> translator_;
};

}  // namespace Norvale::Features::Notifications
