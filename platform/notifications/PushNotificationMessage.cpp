#include "platform/notifications/PushNotificationMessage.h"

namespace Norvale::LocalNotifications {

Functional::Maybe::Maybe<std::string> PushNotificationMessage::Deeplink() const {
    if (!Data.HasValue()) return Functional::Maybe::Nothing;
    const auto& data = Data.Value();
    for (const char* key : {"deeplink", "Deeplink", "deepLink", "DeepLink"}) {
        const auto found = data.find(key);
        if (found != data.end()) return found->second;
    }
    return Functional::Maybe::Nothing;
}

}  // namespace Norvale::LocalNotifications
