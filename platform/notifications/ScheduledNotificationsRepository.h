#pragma once
// The test scheduler's records, by id in ascending order.

#include "platform/notifications/ScheduledNotification.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Norvale::LocalNotifications {

class ScheduledNotificationsRepository {
  public:
    // The highest id held plus 1; 1 when empty.
    std::int32_t NextId() const;
    void Add(ScheduledNotification notification);
    void RemoveWhere(const std::function<bool(const ScheduledNotification&)>& predicate);
    std::vector<ScheduledNotification> Where(
        const std::function<bool(const ScheduledNotification&)>& predicate) const;
    std::vector<ScheduledNotification> All() const;

  private:
    std::map<std::int32_t, ScheduledNotification> notifications_;
};

}  // namespace Norvale::LocalNotifications
