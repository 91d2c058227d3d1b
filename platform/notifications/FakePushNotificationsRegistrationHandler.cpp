/*
 * Simulates a push registration that succeeds after a short wait. Register builds a frame routine
 * that stores the token and then yields it, so PushNotificationToken has a value once a
 * registration has finished. OnMessageReceived is independent of that and yields its sample
 * without any registration.
 */
#include "platform/notifications/FakePushNotificationsRegistrationHandler.h"

#include "platform_if/rx/Rx.h"

#include <chrono>

namespace Norvale::LocalNotifications {

// Holds the token at 48 characters: an edit that changes its length fails to compile.
static_assert(FakePushNotificationsRegistrationHandler::FakeToken.size() == 48);

Reactive::Observable<std::string> FakePushNotificationsRegistrationHandler::Register() {
    // The routine shares ownership of the token's storage instead of capturing this, so it can
    // still write there if the handler is destroyed while it waits.
    auto token = _pushNotificationsToken;
    auto registration = Reactive::FromFrameRoutine([token] {
        // Read when the routine starts, not when Register is called, so the second is counted from
        // subscription.
        const double start = Platform::CurrentFrameLoop().Time().Time();
        return Reactive::FrameRoutine<std::string>([token, start]() -> std::optional<std::string> {
            // Returning nullopt means "ask again next frame". The wait is in scaled time but the
            // timeout is not: at a time scale of 0.1 the wait would take ten real seconds, so the
            // five-second timeout comes first.
            if (Platform::CurrentFrameLoop().Time().Time() - start < 1.0) return std::nullopt;
            *token = Functional::Maybe::ToMaybe(std::string(FakeToken));
            // The token is stored before it is yielded, so a subscriber that calls
            // PushNotificationToken on receiving it already finds it there.
            return std::string(FakeToken);
        });
    });
    return registration.Timeout(std::chrono::seconds(TIME_OUT_SECONDS),
                                Reactive::Schedulers::MainThread());
}

Functional::Maybe::Maybe<std::string>
FakePushNotificationsRegistrationHandler::PushNotificationToken() {
    return *_pushNotificationsToken;
}

Reactive::Observable<PushNotificationMessage>
FakePushNotificationsRegistrationHandler::OnMessageReceived() const {
    PushNotificationMessage::DataMap data{
        {"deeplink", Functional::Maybe::ToMaybe(std::string("game://shop/buy"))}};
    return Reactive::Return(PushNotificationMessage(
        "0", Functional::Maybe::ToMaybe(std::move(data)), false, Functional::Maybe::Nothing));
}

}  // namespace Norvale::LocalNotifications
