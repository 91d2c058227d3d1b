#pragma once
// A push registration without a push service: one second of frames after subscribing, it hands
// out a fixed token, the same on every device, and completes; a registration that has not
// finished within TIME_OUT_SECONDS of the frame loop's unscaled clock fails with
// System::TimeoutException.

#include "platform/notifications/PushNotificationHandlers.h"

#include <memory>
#include <string_view>

namespace Norvale::LocalNotifications {

class FakePushNotificationsRegistrationHandler final
    : public IPushNotificationsRegistrationHandler {
  public:
    static constexpr int TIME_OUT_SECONDS = 5;
    static constexpr std::string_view FakeToken =
        "N0RVALE7FAKEPUSH2TOKEN9Q4M8K3X6W1Z5B7C2D9F4H6J8L";

    // Subscribed on the main thread (or it starts there): waits one second of scaled frame time.
    Reactive::Observable<std::string> Register() override;
    Functional::Maybe::Maybe<std::string> PushNotificationToken() override;

    // A stream of one sample message (id "0", "deeplink" = "game://shop/buy"), then completion.
    Reactive::Observable<PushNotificationMessage> OnMessageReceived() const;

  private:
    std::shared_ptr<Functional::Maybe::Maybe<std::string>> _pushNotificationsToken =
        std::make_shared<Functional::Maybe::Maybe<std::string>>();
};

}  // namespace Norvale::LocalNotifications
