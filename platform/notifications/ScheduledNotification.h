#pragma once
// The test scheduler's record of one scheduled notification.

#include "platform/notifications/Date.h"
#include "platform/notifications/Notification.h"

#include <cstdint>
#include <string>

namespace Norvale::LocalNotifications {

class ScheduledNotification {
  public:
    ScheduledNotification(std::int32_t id, Notification notification, Date date)
        : id_(id), notification_(std::move(notification)), date_(date) {}

    std::int32_t Id() const { return id_; }
    const std::string& Title() const { return notification_.Title; }
    const std::string& Message() const { return notification_.Message; }
    std::int32_t BadgeNumber() const { return notification_.BadgeNumber; }
    const Maybe<std::string>& Ticker() const { return notification_.Ticker; }
    const Maybe<std::string>& SmallImageName() const { return notification_.SmallmageName; }
    const Maybe<std::string>& LargeImageName() const { return notification_.LargeImageName; }
    const Maybe<std::string>& SoundName() const { return notification_.SoundName; }
    const Maybe<Json::JsonObject>& Payload() const { return notification_.Payload; }
    Platform::LocalDateTime ScheduledTime() const { return date_.Value(); }

  private:
    std::int32_t id_;
    Notification notification_;
    Date date_;
};

}  // namespace Norvale::LocalNotifications
