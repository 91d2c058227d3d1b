/*
 * Runs the scheduler against a host implementation of the manager class instead of a phone. The
 * fixture registers that class and installs the registry as the native runtime; schedulers made in
 * the tests then reach manager_ through the bridge. The tests inspect manager_ for the requests,
 * calls and settings that arrived. The last test replaces the registered class to make the bridge
 * fail.
 */
#include "host/bridge/LocalNotificationManagerClass.h"
#include "host/loop/ScopedFrameLoop.h"
#include "platform/notifications/AndroidNotificationScheduler.h"
#include "platform/notifications/NotificationBuilder.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "testing/ScopedTimeZone.h"
#include "testing/ScopedWallClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::LocalNotifications {
namespace {

using namespace std::chrono_literals;
using Functional::Maybe::ToMaybe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Member order matters, since members are built from top to bottom: the registry must exist before
// the manager class is registered in it and before the runtime takes it. Each test gets its own
// set, so calls and pending requests do not carry over.
class AndroidNotificationSchedulerTest : public ::testing::Test {
  protected:
    std::shared_ptr<Host::NativeClassRegistry> registry_ =
        std::make_shared<Host::NativeClassRegistry>();
    std::shared_ptr<Host::LocalNotificationManager> manager_ =
        Host::RegisterLocalNotificationManagerClass(*registry_, {});
    Engine::ScopedNativeRuntime runtime_{registry_};
    // POSIX zone strings count hours west of UTC as positive, hence the minus sign for a zone to
    // the east.
    Testing::ScopedTimeZone zone_{"XET-2"};  // two hours east of UTC
    Testing::ScopedWallClock clock_{Testing::UtcDate(2026, 6, 1, 10, 0, 0)};  // 12:00 local
};

TEST_F(AndroidNotificationSchedulerTest, PassesTheDueTimeInUtcMillisecondsAndEveryText) {
    AndroidNotificationScheduler scheduler;
    const auto notification = NotificationBuilder::New()
                                  .WithTitle("Title")
                                  .WithMesage("Message")
                                  .WithTicker(ToMaybe(std::string("Ticker")))
                                  .WithSmallImage(ToMaybe(std::string("small")))
                                  .WithLargeImage(ToMaybe(std::string("large")))
                                  .WithSound(ToMaybe(std::string("sound")))
                                  .WithBadgeNumber(4)
                                  .Build();
    // Six minutes after 12:00 local is 12:06 local, which is 10:06 UTC. Leaving out the conversion
    // would put the expected time below two hours off.
    scheduler.Schedule(notification, Date::FromMinutes(6));

    const auto pending = manager_->Pending();
    ASSERT_EQ(pending.size(), 1u);
    const auto& request = pending[0];
    EXPECT_EQ(request.DeliveryTimeMillis,
              Platform::ToUnixMilliseconds(Testing::UtcDate(2026, 6, 1, 10, 6, 0)));
    EXPECT_EQ(request.Title, "Title");
    EXPECT_EQ(request.Message, "Message");
    EXPECT_EQ(request.Ticker, "Ticker");
    EXPECT_EQ(request.SmallImageName, "small");
    EXPECT_EQ(request.LargeImageName, "large");
    EXPECT_EQ(request.SoundName, "sound");
    // The builder was given no payload, so null must arrive rather than an empty JSON object.
    EXPECT_EQ(request.Payload, std::nullopt);
    EXPECT_EQ(request.BadgeNumber, 4);
}

TEST_F(AndroidNotificationSchedulerTest, PassesNullForAbsentTextsAndThePayloadAsIndentedJson) {
    AndroidNotificationScheduler scheduler;
    const auto payload = Json::JsonObject::Create().Add("url", std::string("x"));
    scheduler.Schedule(NotificationBuilder::New()
                           .WithTitle("T")
                           .WithMesage("M")
                           .WithPayload(ToMaybe(payload))
                           .Build(),
                       Date::FromSeconds(1));
    // An object inside an object shows that the indentation grows with depth: two spaces before
    // "inner", four before "a".
    const auto nested = Json::JsonObject::Create().Add("a", std::int32_t{1});
    scheduler.Schedule(NotificationBuilder::New()
                           .WithTitle("T")
                           .WithMesage("M")
                           .WithPayload(ToMaybe(Json::JsonObject::Create().Add("inner", nested)))
                           .Build(),
                       Date::FromSeconds(1));

    const auto pending = manager_->Pending();
    // The size is asserted, not merely expected, because the lines below index into the list.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].Ticker, std::nullopt);
    EXPECT_EQ(pending[0].SmallImageName, std::nullopt);
    EXPECT_EQ(pending[0].LargeImageName, std::nullopt);
    EXPECT_EQ(pending[0].SoundName, std::nullopt);
    EXPECT_EQ(pending[0].Payload, "{\n  \"url\": \"x\"\n}");
    // No badge number was given to the builder, so this 1 is its default.
    EXPECT_EQ(pending[0].BadgeNumber, 1);
    EXPECT_EQ(pending[1].Payload, "{\n  \"inner\": {\n    \"a\": 1\n  }\n}");
}

TEST_F(AndroidNotificationSchedulerTest, EachOperationIsOneCallOnTheSharedInstance) {
    AndroidNotificationScheduler scheduler;
    scheduler.SetAndroidChannelId("channel");
    scheduler.SetAndroidChannelName("Pelluna");
    scheduler.Schedule(NotificationBuilder::New().WithTitle("T").WithMesage("M").Build(),
                       Date::FromHours(1));
    // Called in the middle of the sequence to show that it adds no entry to the recorded calls.
    scheduler.ClearBadgeNumber();
    EXPECT_TRUE(scheduler.NotificationsEnabled());
    scheduler.ClearAll();
    scheduler.CancelAll();

    // ElementsAre checks order and count as well as names, so an extra bridge call on the manager
    // would fail here. Fetching the instance in the constructor is not among the recorded calls.
    EXPECT_THAT(manager_->Calls(),
                ElementsAre("setChannelId", "setChannelTitle", "scheduleLocalNotification",
                            "areNotificationsEnabled", "clearLocalNotifications",
                            "cancelAllLocalNotifications"));
    EXPECT_EQ(manager_->ChannelId(), "channel");
    EXPECT_EQ(manager_->ChannelTitle(), "Pelluna");
    // The request due in an hour was pending until CancelAll removed it; ClearAll, which ran
    // before, acts on shown notifications.
    EXPECT_THAT(manager_->Pending(), IsEmpty());
}

TEST_F(AndroidNotificationSchedulerTest, CancelLeavesShownNotificationsAndClearRemovesThem) {
    Host::ScopedFrameLoop loop;
    Testing::ScopedWallClock clock(Testing::UtcDate(2026, 6, 1, 10, 0, 0));
    AndroidNotificationScheduler scheduler;
    scheduler.Schedule(NotificationBuilder::New().WithTitle("T").WithMesage("soon").Build(),
                       Date::FromSeconds(10));
    scheduler.Schedule(NotificationBuilder::New().WithTitle("T").WithMesage("later").Build(),
                       Date::FromHours(1));
    // Ten seconds bring the first notification to its due time, while the second, an hour away,
    // stays pending. That gives CancelAll and ClearAll one notification each to act on.
    loop->AdvanceTime(10s);

    ASSERT_EQ(manager_->Delivered().size(), 1u);
    scheduler.CancelAll();
    EXPECT_THAT(manager_->Pending(), IsEmpty());
    // The shown notification must survive CancelAll; the count is asserted before its message is
    // read by index.
    ASSERT_EQ(manager_->Delivered().size(), 1u);
    EXPECT_EQ(manager_->Delivered()[0].Message, "soon");
    scheduler.ClearAll();
    EXPECT_THAT(manager_->Delivered(), IsEmpty());
}

TEST_F(AndroidNotificationSchedulerTest, AnswersWhetherNotificationsAreAllowedFromTheSetting) {
    // The setting is changed on the host's manager, and a scheduler made afterwards sees it
    // because it asks the shared instance at the time of the call.
    manager_->SetNotificationsEnabled(false);
    EXPECT_FALSE(AndroidNotificationScheduler().NotificationsEnabled());
}

TEST_F(AndroidNotificationSchedulerTest, BridgeFailuresReachTheCaller) {
    // An empty definition under the same class path has no "getInstance", so the failure already
    // appears in the constructor.
    registry_->Register(std::string(AndroidNotificationScheduler::nativeClassPath), {});
    EXPECT_THROW(AndroidNotificationScheduler(), Engine::NativeBridgeException);

    // Here "getInstance" succeeds but returns an object without methods. Construction therefore
    // works, and the failure moves to the first operation called on the instance.
    Host::NativeClassDefinition withoutMethods;
    withoutMethods.StaticMethods.emplace("getInstance", [](Host::NativeArgs) {
        return Engine::NativeValue(std::shared_ptr<Engine::INativeObject>(
            std::make_shared<Host::NativeInstance>("manager", Host::NativeMethods{})));
    });
    registry_->Register(std::string(AndroidNotificationScheduler::nativeClassPath),
                        std::move(withoutMethods));
    AndroidNotificationScheduler scheduler;
    EXPECT_THROW(scheduler.CancelAll(), Engine::NativeBridgeException);
    // This operation makes no bridge call, so it succeeds even on an object that has no methods.
    EXPECT_NO_THROW(scheduler.ClearBadgeNumber());
}

}  // namespace
}  // namespace Norvale::LocalNotifications
