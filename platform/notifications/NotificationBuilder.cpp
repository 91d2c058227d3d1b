/*
 * Collects the content of a notification through chained setters, then checks and copies it in
 * Build. The setters return the builder itself and only store a value, so they can be called in
 * any order and a repeated call replaces the earlier value. Validation waits for Build because a
 * half-filled builder is a normal state until then.
 */
#include "platform/notifications/NotificationBuilder.h"

#include "platform/notifications/NotificationErrors.h"

namespace Norvale::LocalNotifications {

NotificationBuilder& NotificationBuilder::WithTitle(std::string title) {
    Title = std::move(title);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithMesage(std::string message) {
    Message = std::move(message);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithBadgeNumber(std::int32_t badgeNumber) {
    BadgeNumber = badgeNumber;
    return *this;
}

NotificationBuilder& NotificationBuilder::WithTicker(Maybe<std::string> ticker) {
    Ticker = std::move(ticker);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithSmallImage(Maybe<std::string> imageName) {
    SmallImageName = std::move(imageName);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithLargeImage(Maybe<std::string> imageName) {
    LargeImageName = std::move(imageName);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithSound(Maybe<std::string> soundName) {
    SoundName = std::move(soundName);
    return *this;
}

NotificationBuilder& NotificationBuilder::WithPayload(Maybe<Json::JsonObject> payload) {
    Payload = std::move(payload);
    return *this;
}

Notification NotificationBuilder::Build() const {
    // Only emptiness is tested, so a title of a single space passes.
    if (Title.empty())
        throw InvalidNotificationData("Title cannot be null. Please provide a Title");
    if (Message.empty()) {
        throw InvalidNotificationData("Message cannot be null. Please provide a Message");
    }
    // The fields are copied, not moved, because Build is const and the builder must keep its
    // values for the next call.
    return Notification(Title, Message, BadgeNumber, Ticker, SmallImageName, LargeImageName,
                        SoundName, Payload);
}

}  // namespace Norvale::LocalNotifications
