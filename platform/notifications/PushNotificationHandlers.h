#pragma once
// The two push sides of the notification service: registration for a push token, and the stream
// of incoming push messages.

#include "platform/notifications/PushNotificationMessage.h"
#include "platform_if/rx/Observable.h"

#include <string>

namespace Norvale::LocalNotifications {

class IPushNotificationsRegistrationHandler {
  public:
    virtual ~IPushNotificationsRegistrationHandler() = default;
    // The push token, once registered.
    virtual Reactive::Observable<std::string> Register() = 0;
    virtual Functional::Maybe::Maybe<std::string> PushNotificationToken() = 0;
};

class IPushNotificationsMessageReceiverHandler {
  public:
    virtual ~IPushNotificationsMessageReceiverHandler() = default;
    virtual Reactive::Observable<PushNotificationMessage> OnMessageReceived() = 0;
    // A message waiting to be handled, if any.
    virtual Functional::Maybe::Maybe<PushNotificationMessage> ConsumeNotification() = 0;
};

}  // namespace Norvale::LocalNotifications
