#pragma once
// Local notifications that fire only while the game is not in use. Notifications are queued with
// their delay from the next pause; when the application goes to the background the queue is
// dated (now + delay) and every dated notification still ahead goes to the phone's scheduler;
// when it comes back to the foreground everything on the phone is cancelled, while the dated
// list stays for the next pause. At most one dated notification of a type is kept.
//
//   service->ScheduleFromAppPause(360, "reengagement_0", "Your car is waiting", "Come back", "");
//   // the application pauses: "reengagement_0" is scheduled 6 minutes ahead

#include "app/di/Constructors.h"
#include "core/maybe/Maybe.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/notifications/ILocalNotificator.h"
#include "progression/notifications/LocalNotification.h"
#include "progression/notifications/ScheduledNotificationFromPause.h"
#include "toolkit/translation/Translator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Norvale::Features::Notifications {

class LocalNotificationsService {
  public:
    static constexpr std::string_view AndroidNotificationChannelName = "Pelluna";
    // Spelled as the phone's resources name it.
    static constexpr std::string_view SmallIconName = "deafult_icon";

    using Constructors = std::tuple<Application::Ctor<ILocalNotificator, Translation::Translator>>;

    // Names the Android channel, cancels what the phone still holds for the game, and listens to
    // the application's pause and focus for as long as it lives.
    LocalNotificationsService(std::shared_ptr<ILocalNotificator> localNotificator,
                              std::shared_ptr<Translation::Translator> translator);
    virtual ~LocalNotificationsService();
    LocalNotificationsService(const LocalNotificationsService&) = delete;
    LocalNotificationsService& operator=(const LocalNotificationsService&) = delete;

    // Queues a notification due `secondsFromPause` after the next pause; a negative delay is
    // dropped.
    virtual void ScheduleFromAppPause(std::int64_t secondsFromPause,
                                      const std::string& notificationType,
                                      const std::string& message, const std::string& title,
                                      const std::string& deeplink);
    // Dates a notification `secondsFromNow` (as a 32-bit float) from the local time now.
    virtual void Schedule(std::int64_t secondsFromNow, const std::string& notificationType,
                          const std::string& message, const std::string& title,
                          const std::string& deeplink);
    // Dates a notification, replacing the dated one of its type. An empty title becomes the
    // game's name; a deeplink, when there is one, is the payload {"url": deeplink}. Throws
    // LocalNotifications::InvalidNotificationData for an empty message.
    virtual void Schedule(const LocalNotifications::Date& date, const std::string& notificationType,
                          const std::string& message, const std::string& title,
                          const std::string& deeplink);

    void CancelScheduledNotifications();
    // Dates the queue and hands every dated notification still ahead to the phone. When dating
    // one fails, the queue stays as it was and nothing reaches the phone at this pause.
    void ApplicationPaused();
    // Forgets the dated and queued notifications of a type.
    void ClearNotification(const std::string& notificationType);

  private:
    void ClearPassedNotifications();

    std::shared_ptr<ILocalNotificator> localNotificator_;
    std::shared_ptr<Translation::Translator> translator_;
    // Nothing until the first notification is dated.
    Functional::Maybe::Maybe<std::vector<LocalNotification>> notificationsScheduled_;
    std::vector<ScheduledNotificationFromPause> scheduleNotificationsFromPause_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Notifications
