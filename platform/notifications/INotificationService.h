/*
 * Sets the contract between callers of the library and whatever carries out their requests. Local
 * operations are plain commands that return nothing, while push operations hand back either a
 * Maybe that can hold nothing or an Observable to subscribe to.
 */
#pragma once
// The facade of the notifications library: local notifications and push registration and
// messages.

#include "platform/notifications/Date.h"
#include "platform/notifications/Notification.h"
#include "platform/notifications/PushNotificationMessage.h"
#include "platform_if/rx/Observable.h"

#include <string>

namespace Norvale::LocalNotifications {

class INotificationService {
  public:
    virtual ~INotificationService() = default;

    virtual Functional::Maybe::Maybe<std::string> PushNotificationToken() = 0;
    virtual Reactive::Observable<std::string> Register() = 0;
    virtual Reactive::Observable<PushNotificationMessage> OnMessageReceived() = 0;
    virtual void Schedule(const Notification& notification, const Date& date) = 0;
    virtual void ClearAndCancelAll() = 0;
    virtual void ClearBadgeNumbers() = 0;
    virtual void CancelAll() = 0;
    virtual void ClearAll() = 0;
    virtual void SetAndroidChannelId(const std::string& channelId) = 0;
    virtual void SetAndroidChannelName(const std::string& channelName) = 0;
    // The result is Nothing when no message is waiting, so a caller has to check it before reading
    // the value.
    virtual Functional::Maybe::Maybe<PushNotificationMessage> ConsumeNotification() = 0;
};

}  // namespace Norvale::LocalNotifications
