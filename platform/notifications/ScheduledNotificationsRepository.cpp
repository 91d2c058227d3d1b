#include "platform/notifications/ScheduledNotificationsRepository.h"

namespace Norvale::LocalNotifications {

std::int32_t ScheduledNotificationsRepository::NextId() const {
    return notifications_.empty() ? 1 : notifications_.rbegin()->first + 1;
}

void ScheduledNotificationsRepository::Add(ScheduledNotification notification) {
    const auto id = notification.Id();
    notifications_.insert_or_assign(id, std::move(notification));
}

void ScheduledNotificationsRepository::RemoveWhere(
    const std::function<bool(const ScheduledNotification&)>& predicate) {
    std::erase_if(notifications_, [&](const auto& entry) { return predicate(entry.second); });
}

std::vector<ScheduledNotification> ScheduledNotificationsRepository::Where(
    const std::function<bool(const ScheduledNotification&)>& predicate) const {
    std::vector<ScheduledNotification> found;
    for (const auto& [id, notification] : notifications_) {
        if (predicate(notification)) found.push_back(notification);
    }
    return found;
}

std::vector<ScheduledNotification> ScheduledNotificationsRepository::All() const {
    return Where([](const ScheduledNotification&) { return true; });
}

}  // namespace Norvale::LocalNotifications
