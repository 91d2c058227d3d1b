#pragma once
// Builds a Notification, checking that it has a title and a message.
//
//   auto notification = NotificationBuilder::New()
//                           .WithTitle("Come back").WithMesage("Your car is waiting")
//                           .WithSmallImage("default_icon").Build();

#include "platform/notifications/Notification.h"

namespace Norvale::LocalNotifications {

class NotificationBuilder {
  public:
    static NotificationBuilder New() { return NotificationBuilder(); }

    NotificationBuilder& WithTitle(std::string title);
    // The name has always been spelled so.
    NotificationBuilder& WithMesage(std::string message);
    NotificationBuilder& WithBadgeNumber(std::int32_t badgeNumber);
    NotificationBuilder& WithTicker(Maybe<std::string> ticker);
    NotificationBuilder& WithSmallImage(Maybe<std::string> imageName);
    NotificationBuilder& WithLargeImage(Maybe<std::string> imageName);
    NotificationBuilder& WithSound(Maybe<std::string> soundName);
    NotificationBuilder& WithPayload(Maybe<Json::JsonObject> payload);

    // Throws InvalidNotificationData for an empty title, else for an empty message. The builder
    // stays usable.
    Notification Build() const;

    std::string Title;
    std::string Message;
    std::int32_t BadgeNumber = 1;
    Maybe<std::string> Ticker;
    Maybe<std::string> SmallImageName;
    Maybe<std::string> LargeImageName;
    Maybe<std::string> SoundName;
    Maybe<Json::JsonObject> Payload;
};

}  // namespace Norvale::LocalNotifications
