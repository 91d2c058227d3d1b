/*
 * Checks the notification manager from both sides: calls go in through the bridge, and the results
 * are read from the manager the host holds. Further tests cover reading the setting from the host
 * configuration and the complete native runtime, where the setting has to reach the registered
 * class. Delivery times lie an hour before or after the current time, so the time a test takes
 * can't change which list a notification belongs to.
 */
#include "host/bridge/AppRaterClass.h"
#include "host/bridge/LocalNotificationManagerClass.h"
#include "host/device/NativeComponents.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/bridge/NativePlayer.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace Norvale::Host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The runtime is declared last, so the class is already registered when it is built. Notifications
// start disabled, the opposite of the default, so a false answer shows that the given settings
// were used.
class LocalNotificationManagerClassTest : public ::testing::Test {
  protected:
    // Asks for the instance anew on each call, which lets the tests show that separate requests
    // reach the same state.
    Engine::NativeObject Instance() const {
        return Engine::NativeClass(std::string(LocalNotificationManagerClassName))
            .CallStatic<Engine::NativeObject>("getInstance");
    }

    // Gives milliseconds since the Unix epoch, the unit in which the manager compares delivery
    // times; a negative offset lies in the past.
    static std::int64_t InMillis(std::chrono::milliseconds fromNow) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   (std::chrono::system_clock::now() + fromNow).time_since_epoch())
            .count();
    }

    std::shared_ptr<NativeClassRegistry> registry_ = std::make_shared<NativeClassRegistry>();
    std::shared_ptr<LocalNotificationManager> manager_ =
        RegisterLocalNotificationManagerClass(*registry_, {.NotificationsEnabled = false});
    Engine::ScopedNativeRuntime runtime_{registry_};
};

TEST_F(LocalNotificationManagerClassTest, GetInstanceGivesTheOneSharedInstance) {
    // Equal handles show that "getInstance" returns one object rather than a new one each time.
    EXPECT_EQ(Instance().Handle(), Instance().Handle());
    EXPECT_FALSE(Instance().Call<bool>("areNotificationsEnabled"));
    // Changed on the host's side and seen through the bridge, since both work on the same manager.
    manager_->SetNotificationsEnabled(true);
    EXPECT_TRUE(Instance().Call<bool>("areNotificationsEnabled"));
    // The class has no constructor, so creating it directly is refused.
    EXPECT_THROW(Engine::NativeObject{LocalNotificationManagerClassName},
                 Engine::NativeBridgeException);
}

TEST_F(LocalNotificationManagerClassTest, TakesExactlyTheKindsOfItsSignature) {
    const auto instance = Instance();
    // An empty optional crosses the bridge as null, which optional texts accept and keep as having
    // no value.
    const std::optional<std::string> none;
    const std::int64_t when = InMillis(std::chrono::hours(1));
    instance.Call("scheduleLocalNotification", when, "T", "M", none, none, none, none, none,
                  std::int32_t{1});
    ASSERT_EQ(manager_->Pending().size(), 1u);
    EXPECT_EQ(manager_->Pending()[0].Title, "T");
    EXPECT_EQ(manager_->Pending()[0].Ticker, std::nullopt);

    // An int where a long belongs, a long where an int belongs, a number where a text belongs,
    // too few arguments: each is refused.
    EXPECT_THROW(instance.Call("scheduleLocalNotification", std::int32_t{5}, "T", "M", none, none,
                               none, none, none, std::int32_t{1}),
                 Engine::NativeBridgeException);
    EXPECT_THROW(instance.Call("scheduleLocalNotification", when, "T", "M", none, none, none, none,
                               none, std::int64_t{1}),
                 Engine::NativeBridgeException);
    EXPECT_THROW(instance.Call("scheduleLocalNotification", when, std::int32_t{1}, "M", none, none,
                               none, none, none, std::int32_t{1}),
                 Engine::NativeBridgeException);
    // Two different refusals: the first call has no argument at all, the second has one, but it is
    // null where a string is required.
    EXPECT_THROW(instance.Call("setChannelId"), Engine::NativeBridgeException);
    EXPECT_THROW(instance.Call("setChannelId", none), Engine::NativeBridgeException);
    // Still only the first, valid request: the refused calls added nothing.
    EXPECT_EQ(manager_->Pending().size(), 1u);
}

TEST_F(LocalNotificationManagerClassTest, CancelRemovesPendingAndClearRemovesDelivered) {
    const auto instance = Instance();
    const std::optional<std::string> none;
    // One notification is already due when it is scheduled and the other is an hour away, so each
    // list holds exactly one.
    for (const auto offset : {std::chrono::hours(-1), std::chrono::hours(1)}) {
        instance.Call("scheduleLocalNotification", InMillis(offset), "T", "M", none, none, none,
                      none, none, std::int32_t{1});
    }
    EXPECT_EQ(manager_->Delivered().size(), 1u);
    instance.Call("clearLocalNotifications");
    EXPECT_THAT(manager_->Delivered(), IsEmpty());
    // Clearing took only the delivered notification; the pending one remains for the cancel call
    // to remove.
    EXPECT_EQ(manager_->Pending().size(), 1u);
    instance.Call("cancelAllLocalNotifications");
    EXPECT_THAT(manager_->Pending(), IsEmpty());
    // "getInstance" is missing from the list because it is a static method of the class and never
    // passes through the instance's Receive.
    EXPECT_THAT(manager_->Calls(),
                ElementsAre("scheduleLocalNotification", "scheduleLocalNotification",
                            "clearLocalNotifications", "cancelAllLocalNotifications"));
}

TEST(LocalNotificationSettingsTest, AreReadFromTheHostConfiguration) {
    // Without a configuration of its own, the test expects notifications to be enabled.
    EXPECT_TRUE(LocalNotificationSettings::FromHostConfiguration().NotificationsEnabled);
    const auto with = [](const char* value) {
        return Engine::HostConfiguration().With("notificationsEnabled", value);
    };
    {
        // The inner block ends this configuration before the next one is installed.
        Engine::ScopedHostConfiguration configuration(with("false"));
        EXPECT_FALSE(LocalNotificationSettings::FromHostConfiguration().NotificationsEnabled);
    }
    Engine::ScopedHostConfiguration configuration(with("no"));
    EXPECT_THROW(LocalNotificationSettings::FromHostConfiguration(), System::FormatException);
}

// Builds the whole runtime instead of registering single classes, so it fails if either class is
// left out of it.
TEST(NativeComponentsTest, TheHostsRuntimeOffersTheNotificationManagerAndTheAppRater) {
    Testing::TemporaryDirectory directory("native-components");
    // In place before the runtime is made, so the value is already there when the notification
    // settings are read.
    Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration().With("notificationsEnabled", "false"));
    NativeComponentSettings settings;
    // Puts the secure store and its keys in the temporary directory, so the test leaves the real
    // ones alone.
    settings.SecureStore =
        SecureStoreLocation{directory.Path() / "store", directory.Path() / "keys"};
    Engine::ScopedNativeRuntime runtime(MakeNativeRuntime(std::move(settings)));

    EXPECT_FALSE(Engine::NativeClass(std::string(LocalNotificationManagerClassName))
                     .CallStatic<Engine::NativeObject>("getInstance")
                     .Call<bool>("areNotificationsEnabled"));
    const Engine::NativeObject rater(AppRaterClassName, Engine::NativePlayer::CurrentActivity());
    EXPECT_NO_THROW(rater.Call("configureAppRater", std::int32_t{1}));
}

}  // namespace
}  // namespace Norvale::Host
