/*
 * Forwards the scheduler's operations to the Android manager object, which the constructor fetches
 * once and the later calls share. Only Schedule has conversion work to do: it turns the local due
 * time into UTC milliseconds, absent texts into nullopt and the payload into JSON text.
 */
#include "platform/notifications/AndroidNotificationScheduler.h"

#include "core/json/JsonText.h"

#include <cstdint>
#include <optional>

namespace Norvale::LocalNotifications {
namespace {

// Value() is read only after HasValue(). A text that is present but empty stays present, so it is
// not turned into null.
std::optional<std::string> Nullable(const Maybe<std::string>& text) {
    if (!text.HasValue()) return std::nullopt;
    return text.Value();
}

std::optional<std::string> PayloadText(const Maybe<Json::JsonObject>& payload) {
    if (!payload.HasValue()) return std::nullopt;
    // The writer works on a plain tree, so the payload is converted first; dates inside it take
    // their ISO form at this step.
    const auto tree =
        Json::ToTree(Json::JsonValue::Object(payload.Value().GetObjectNode()), Json::DateForm::Iso);
    return Json::WriteIndentedText(tree, 2);
}

}  // namespace

AndroidNotificationScheduler::AndroidNotificationScheduler()
    : instance_(Engine::NativeClass(std::string(nativeClassPath))
                    .CallStatic<Engine::NativeObject>("getInstance")) {}

void AndroidNotificationScheduler::SetAndroidChannelId(const std::string& channelId) {
    instance_.Call("setChannelId", channelId);
}

void AndroidNotificationScheduler::SetAndroidChannelName(const std::string& channelName) {
    instance_.Call("setChannelTitle", channelName);
}

void AndroidNotificationScheduler::Schedule(const Notification& notification, const Date& date) {
    // A Date holds local time, while the manager expects an absolute instant. In a zone two hours
    // east, 12:06 local has to go out as 10:06 UTC.
    const std::int64_t deliveryTime =
        Platform::ToUnixMilliseconds(Platform::ToUniversalTime(date.Value()));
    // Arguments go by position. The ticker, both image names, the sound and the payload share one
    // type, so swapping two of them would still compile.
    instance_.Call("scheduleLocalNotification", deliveryTime, notification.Title,
                   notification.Message, Nullable(notification.Ticker),
                   Nullable(notification.SmallmageName), Nullable(notification.LargeImageName),
                   Nullable(notification.SoundName), PayloadText(notification.Payload),
                   notification.BadgeNumber);
}

void AndroidNotificationScheduler::CancelAll() {
    instance_.Call("cancelAllLocalNotifications");
}

void AndroidNotificationScheduler::ClearAll() {
    instance_.Call("clearLocalNotifications");
}

bool AndroidNotificationScheduler::NotificationsEnabled() {
    return instance_.Call<bool>("areNotificationsEnabled");
}

}  // namespace Norvale::LocalNotifications
