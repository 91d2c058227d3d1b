/*
 * Keeps two lists: entries that still hold a relative delay and entries that already have a date.
 * A pause moves the first into the second through the Schedule overloads, then hands the whole
 * second list to localNotificator_. Gaining focus cancels on the phone only and leaves both lists
 * alone. As the dated list is handed over again at each pause, that cancelling is what keeps
 * earlier copies from piling up.
 */
#include "progression/notifications/LocalNotificationsService.h"

#include "core/json/JsonObject.h"
#include "core/logger/Log.h"
#include "platform/notifications/NotificationBuilder.h"
#include "platform_if/rx/ApplicationPauseAndFocus.h"
#include "platform_if/time/WallClock.h"
#include "toolkit/web/RequestLog.h"

#include <algorithm>

namespace Norvale::Features::Notifications {

using Functional::Maybe::ToMaybe;
using LocalNotifications::Date;
using Logger::Log;

LocalNotificationsService::LocalNotificationsService(
    std::shared_ptr<ILocalNotificator> localNotificator,
    std::shared_ptr<Translation::Translator> translator)
    : localNotificator_(std::move(localNotificator)), translator_(std::move(translator)) {
    localNotificator_->SetAndroidChannelName(std::string(AndroidNotificationChannelName));
    CancelScheduledNotifications();
    // The two signals are used one way each: only a pause schedules and only gaining focus
    // cancels. A resume or a loss of focus does nothing by itself.
    lifetime_.Add(Reactive::OnApplicationPauseAsObservable().Subscribe([this](bool paused) {
        if (paused) ApplicationPaused();
    }));
    lifetime_.Add(Reactive::OnApplicationFocusAsObservable().Subscribe([this](bool focused) {
        if (focused) CancelScheduledNotifications();
    }));
}

LocalNotificationsService::~LocalNotificationsService() {
    // Both handlers capture this, so they are ended before the lists they use are destroyed.
    lifetime_.Dispose();
}

void LocalNotificationsService::ScheduleFromAppPause(std::int64_t secondsFromPause,
                                                     const std::string& notificationType,
                                                     const std::string& message,
                                                     const std::string& title,
                                                     const std::string& deeplink) {
    if (secondsFromPause < 0) return;
    // The title may come from a downloaded translation table: it must not forge a line.
    Log::Info("[Notis] Scheduling noti " + std::to_string(secondsFromPause) +
              " seconds after app is closed: " + Web::Client::RequestLog::EscapeControls(title));
    // The queue may hold several entries of one type. They are dated in order, so the last wins:
    // delays of 360 and then 720 for "reengagement_0" leave only the one at 720.
    scheduleNotificationsFromPause_.push_back(
        {secondsFromPause, notificationType, message, title, deeplink});
}

void LocalNotificationsService::Schedule(std::int64_t secondsFromNow,
                                         const std::string& notificationType,
                                         const std::string& message, const std::string& title,
                                         const std::string& deeplink) {
    // A float holds whole seconds exactly up to 16,777,216, about 194 days; 16,777,217 would
    // already be rounded.
    Schedule(Date::FromSeconds(static_cast<float>(secondsFromNow)), notificationType, message,
             title, deeplink);
}

void LocalNotificationsService::Schedule(const Date& date, const std::string& notificationType,
                                         const std::string& message, const std::string& title,
                                         const std::string& deeplink) {
    auto builder = LocalNotifications::NotificationBuilder::New();
    builder.WithTitle(title.empty() ? translator_->Translate("TID_app_name") : title)
        .WithSmallImage(ToMaybe(std::string(SmallIconName)))
        .WithMesage(message);
    if (!deeplink.empty()) {
        builder.WithPayload(ToMaybe(Json::JsonObject::Create().Add("url", deeplink)));
    }
    // Built before the dated list is touched, so when Build throws, the earlier entry of this type
    // stays in place.
    LocalNotification notification{builder.Build(), notificationType, date};
    Log::Info("Notification scheduled => " + notification.ToString());

    auto scheduled = notificationsScheduled_.HasValue() ? notificationsScheduled_.Value()
                                                        : std::vector<LocalNotification>{};
    // Removing one match is enough, because every addition passes through here and the list
    // therefore never holds two entries of a type.
    const auto sameType = std::find_if(scheduled.begin(), scheduled.end(), [&](const auto& entry) {
        return entry.notificationType == notificationType;
    });
    if (sameType != scheduled.end()) scheduled.erase(sameType);
    scheduled.push_back(std::move(notification));
    notificationsScheduled_ = ToMaybe(std::move(scheduled));
}

void LocalNotificationsService::CancelScheduledNotifications() {
    localNotificator_->CancelAll();
}

void LocalNotificationsService::ApplicationPaused() {
    Log::Info("=== ApplicationPaused");
    // Runs before the queue is dated. The other way round, an entry queued with a delay of 0 would
    // count as passed and be dropped in the same pause.
    ClearPassedNotifications();
    Log::Info("=== ScheduleNotificationsSincePause, " +
              std::to_string(scheduleNotificationsFromPause_.size()));
    // Schedule is virtual and is called while the queue is being iterated, so an override must not
    // add to or remove from it.
    for (const auto& pending : scheduleNotificationsFromPause_) {
        Schedule(pending.SecondsFromPause, pending.NotificationType, pending.Message, pending.Title,
                 pending.Deeplink);
    }
    // Cleared only after the whole loop. If dating one entry throws, the queue survives, and at
    // the next pause the entries already dated are replaced by type instead of doubled.
    scheduleNotificationsFromPause_.clear();
    if (!notificationsScheduled_.HasValue()) return;
    for (const auto& scheduled : notificationsScheduled_.Value()) {
        localNotificator_->Schedule(scheduled.notification, scheduled.date);
    }
}

// Works on the two lists only; a notification the phone already holds stays there until
// CancelScheduledNotifications.
void LocalNotificationsService::ClearNotification(const std::string& notificationType) {
    std::erase_if(scheduleNotificationsFromPause_,
                  [&](const ScheduledNotificationFromPause& entry) {
                      return entry.NotificationType == notificationType;
                  });
    if (!notificationsScheduled_.HasValue()) return;
    auto scheduled = notificationsScheduled_.Value();
    std::erase_if(scheduled, [&](const LocalNotification& entry) {
        return entry.notificationType == notificationType;
    });
    notificationsScheduled_ = ToMaybe(std::move(scheduled));
}

void LocalNotificationsService::ClearPassedNotifications() {
    if (!notificationsScheduled_.HasValue()) return;
    // Read once, so that all entries are measured against the same moment; one due exactly then
    // counts as passed.
    const auto now = Platform::LocalNow();
    auto scheduled = notificationsScheduled_.Value();
    std::erase_if(scheduled, [&](const LocalNotification& entry) {
        return !(entry.date.Value() > now);  // kept only while still ahead
    });
    notificationsScheduled_ = ToMaybe(std::move(scheduled));
}

}  // namespace Norvale::Features::Notifications
