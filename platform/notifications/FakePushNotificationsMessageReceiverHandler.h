#pragma once
// A push message receiver without a push service: its stream never yields and nothing waits.

#include "platform/notifications/PushNotificationHandlers.h"
#include "platform_if/rx/Subject.h"

#include <memory>

namespace Norvale::LocalNotifications {

class FakePushNotificationsMessageReceiverHandler final
    : public IPushNotificationsMessageReceiverHandler {
  public:
    Reactive::Observable<PushNotificationMessage> OnMessageReceived() override {
        return _subject->AsObservable();
    }
    Functional::Maybe::Maybe<PushNotificationMessage> ConsumeNotification() override {
        return Functional::Maybe::Nothing;
    }

  private:
    std::shared_ptr<Reactive::Subject<PushNotificationMessage>> _subject =
        std::make_shared<Reactive::Subject<PushNotificationMessage>>();
};

}  // namespace Norvale::LocalNotifications
