/*
 * Works out how old the schedule start is and hands the service a delay for each entry of a fixed
 * table. Delays below zero are passed on as well, and the service drops them. The repository is
 * written only when the start is too old, so later start-ups within the day count from the same
 * moment.
 */
#include "progression/notifications/ScheduleReengagementNotifications.h"

#include "platform_if/time/WallClock.h"
#include "progression/notifications/NotificationType.h"

#include <array>
#include <string_view>

namespace Norvale::Features::Notifications {
namespace {

struct Reengagement {
    std::string_view Type;
    std::int64_t OffsetSeconds;
    std::string_view TitleKey;
    std::string_view MessageKey;
};

// The order here is the order of queueing and of the log lines.
constexpr std::array<Reengagement, 5> Reengagements{{
    {NotificationType::Reengagement0, 360, "push_winback_6_title", "push_winback_6_body"},
    {NotificationType::Reengagement2, 3600, "push_winback_1h_title", "push_winback_1h_body"},
    {NotificationType::Reengagement4, 21600, "push_winback_360_title", "push_winback_360_body"},
    {NotificationType::Reengagement5, 172800, "push_winback_2days_title",
     "push_winback_2days_body"},
    {NotificationType::Reengagement6, 604800, "push_winback_7days_title",
     "push_winback_7days_body"},
}};

}  // namespace

ScheduleReengagementNotifications::ScheduleReengagementNotifications(
    std::shared_ptr<LocalNotificationsService> service,
    std::shared_ptr<ScheduleStartRepository> scheduleStart,
    std::shared_ptr<Translation::Translator> translator)
    : service_(std::move(service)),
      scheduleStart_(std::move(scheduleStart)),
      translator_(std::move(translator)) {}

void ScheduleReengagementNotifications::Execute() {
    const auto now = System::DateTime::FromTimePoint(Platform::UtcNow());
    auto secondsSinceStart = SecondsSinceScheduleStart(now);
    // An age of exactly 86400 keeps the start. One that was never stored comes back as the minimum
    // date and is far over the limit.
    if (secondsSinceStart > ScheduleStartLifetimeSeconds) {
        scheduleStart_->SetScheduleStartTime(now);
        // The age read above belongs to the old start; kept, it would shorten each delay by more
        // than a day.
        secondsSinceStart = 0;
    }
    for (const auto& reengagement : Reengagements) {
        // With a start 7200 seconds old, 3600 gives -3600 and 21600 gives 14400. The message goes
        // before the title; both are strings, so a swap would still compile.
        service_->ScheduleFromAppPause(reengagement.OffsetSeconds - secondsSinceStart,
                                       std::string(reengagement.Type),
                                       translator_->Translate(reengagement.MessageKey),
                                       translator_->Translate(reengagement.TitleKey), "");
    }
}

std::int64_t ScheduleReengagementNotifications::SecondsSinceScheduleStart(
    const System::DateTime& utcNow) const {
    // Whole seconds, truncated toward zero: a start in the future gives a negative count.
    return (utcNow - scheduleStart_->GetScheduleStartTime()).Ticks() /
           System::TimeSpan::TicksPerSecond;
}

}  // namespace Norvale::Features::Notifications
