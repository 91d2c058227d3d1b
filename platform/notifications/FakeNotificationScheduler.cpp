/*
 * Imitates a phone's scheduler with two separate things: a record in the repository and a waiting
 * routine on the shared RoutineHost. Schedule creates both. The routine only logs the texts when
 * its wait ends and leaves the record alone; whether a record counts as pending or launched is
 * worked out from the local clock on each query. CancelAll has to deal with both sides, ClearAll
 * only with records.
 */
#include "platform/notifications/FakeNotificationScheduler.h"

#include "platform/notifications/RoutineHost.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Rx.h"

#include <fmt/format.h>

#include <algorithm>

namespace Norvale::LocalNotifications {
namespace {

// A record due exactly now still counts as pending. Callers use this test or its negation, so a
// record falls into exactly one of the two groups for a given now.
bool IsPending(const ScheduledNotification& notification, Platform::LocalDateTime now) {
    return notification.ScheduledTime() >= now;
}

// The invariant culture's general form: "06/01/2026 12:06:00".
std::string InvariantText(Platform::LocalDateTime time) {
    return Platform::FormatLocalTime(time, "%m/%d/%Y %H:%M:%S");
}

}  // namespace

void FakeNotificationScheduler::SetAndroidChannelId(const std::string& channelId) {
    Engine::ConsoleLog::Info("Android channel id set to " + channelId);
}

void FakeNotificationScheduler::SetAndroidChannelName(const std::string& channelName) {
    Engine::ConsoleLog::Info("Android name set to " + channelName);
}

void FakeNotificationScheduler::Schedule(const Notification& notification, const Date& date) {
    Engine::ConsoleLog::Info(fmt::format("Schedule message: {0} - Date: {1}", notification.Message,
                                         InvariantText(date.Value())));
    // The id is worked out from the records held before this one is added, so ids freed by a
    // removal can come back: with only id 1 left, the next is 2.
    _scheduledNotificationsRepository.Add(
        ScheduledNotification(_scheduledNotificationsRepository.NextId(), notification, date));

    // A due time in the past would give a negative wait; it is raised to zero, so a notification
    // an hour overdue is delivered at once.
    const auto wait = std::max(date.Value() - Platform::LocalNow(), TimeSpan::zero());
    // The texts are captured by value because the routine runs after this call has returned, when
    // the caller's notification may be gone. Select serves to run the logging when the timer
    // fires; its Unit result carries nothing.
    RoutineHost::SharedInstance()->StartRoutine(
        Reactive::Timer(wait, Reactive::Schedulers::MainThread())
            .Select([title = notification.Title, message = notification.Message](std::int64_t) {
                Engine::ConsoleLog::Info(title);
                Engine::ConsoleLog::Info(message);
                return Reactive::Unit{};
            }));
}

void FakeNotificationScheduler::CancelAll() {
    Engine::ConsoleLog::Info("Cancel All");
    // Read once, so that the records are judged against the same moment.
    const auto now = Platform::LocalNow();
    _scheduledNotificationsRepository.RemoveWhere(
        [now](const ScheduledNotification& notification) { return IsPending(notification, now); });
    // The routines carry their own copies of the texts, so removing the records alone would not
    // keep them from logging.
    RoutineHost::SharedInstance()->StopAllRoutines();
}

void FakeNotificationScheduler::ClearAll() {
    Engine::ConsoleLog::Info("Clear All");
    const auto now = Platform::LocalNow();
    // No routine is stopped here, since notifications still pending must be delivered later.
    _scheduledNotificationsRepository.RemoveWhere(
        [now](const ScheduledNotification& notification) { return !IsPending(notification, now); });
}

std::vector<ScheduledNotification> FakeNotificationScheduler::AllNotifications() const {
    return _scheduledNotificationsRepository.All();
}

std::vector<ScheduledNotification> FakeNotificationScheduler::ScheduledNotifications() const {
    const auto now = Platform::LocalNow();
    return _scheduledNotificationsRepository.Where(
        [now](const ScheduledNotification& notification) { return IsPending(notification, now); });
}

// Goes by the clock alone: a record appears here once its time has passed, whether or not its
// routine has logged yet.
std::vector<ScheduledNotification> FakeNotificationScheduler::LaunchedNotifications() const {
    const auto now = Platform::LocalNow();
    return _scheduledNotificationsRepository.Where(
        [now](const ScheduledNotification& notification) { return !IsPending(notification, now); });
}

}  // namespace Norvale::LocalNotifications
