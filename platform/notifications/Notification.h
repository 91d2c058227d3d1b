#pragma once
// The content of one local notification.

#include "core/json/JsonObject.h"
#include "core/maybe/Maybe.h"

#include <cstdint>
#include <string>

namespace Norvale::LocalNotifications {

template <class T>
using Maybe = Functional::Maybe::Maybe<T>;

struct Notification {
    Notification(std::string title, std::string message, std::int32_t badgeNumber,
                 Maybe<std::string> ticker, Maybe<std::string> smallImageName,
                 Maybe<std::string> largeImageName, Maybe<std::string> soundName,
                 Maybe<Json::JsonObject> payload)
        : Title(std::move(title)),
          Message(std::move(message)),
          BadgeNumber(badgeNumber),
          Ticker(std::move(ticker)),
          SmallmageName(std::move(smallImageName)),
          LargeImageName(std::move(largeImageName)),
          SoundName(std::move(soundName)),
          Payload(std::move(payload)) {}

    std::string Title;
    std::string Message;
    std::int32_t BadgeNumber;
    Maybe<std::string> Ticker;
    // The small icon's resource name; the field has always been spelled so.
    Maybe<std::string> SmallmageName;
    Maybe<std::string> LargeImageName;
    Maybe<std::string> SoundName;
    // Shares its node with the object it was given.
    Maybe<Json::JsonObject> Payload;
};

}  // namespace Norvale::LocalNotifications
