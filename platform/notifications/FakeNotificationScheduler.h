#pragma once
// A stand-alone scheduler for trying the library without a phone: it logs each operation to the
// console log, keeps its records in memory and, when a notification falls due, logs its title and
// message as two lines. Its waiting routines run on the RoutineHost of the current scene world,
// in unscaled time.

#include "platform/notifications/INotificationScheduler.h"
#include "platform/notifications/ScheduledNotificationsRepository.h"

#include <vector>

namespace Norvale::LocalNotifications {

class FakeNotificationScheduler final : public INotificationScheduler {
  public:
    void SetAndroidChannelId(const std::string& channelId) override;
    void SetAndroidChannelName(const std::string& channelName) override;
    // The record's id is the highest id held plus 1 (1 when empty).
    void Schedule(const Notification& notification, const Date& date) override;
    // Removes the records not yet due and stops every waiting routine.
    void CancelAll() override;
    // Removes the records already due.
    void ClearAll() override;
    void ClearBadgeNumber() override {}
    bool NotificationsEnabled() override { return true; }

    std::vector<ScheduledNotification> AllNotifications() const;
    std::vector<ScheduledNotification> ScheduledNotifications() const;
    std::vector<ScheduledNotification> LaunchedNotifications() const;

  private:
    ScheduledNotificationsRepository _scheduledNotificationsRepository;
};

}  // namespace Norvale::LocalNotifications
