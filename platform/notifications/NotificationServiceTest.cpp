/*
 * Tests the service through its actions, with two kinds of scheduler. A journaling one records the
 * calls it gets, which shows what is forwarded and in which order; the fake one writes to the log.
 * The push tests first cover services that lack a handler, then use a fixture with fake handlers
 * and a frame loop, where time advances only by the frames a test runs. This makes the delay and
 * the time-out exact without real waiting.
 */
#include "host/scene/SceneHost.h"
#include "platform/notifications/FakeNotificationScheduler.h"
#include "platform/notifications/FakePushNotificationsMessageReceiverHandler.h"
#include "platform/notifications/FakePushNotificationsRegistrationHandler.h"
#include "platform/notifications/NotificationActions.h"
#include "platform/notifications/NotificationBuilder.h"
#include "platform/notifications/NotificationErrors.h"
#include "platform/notifications/NotificationService.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace Norvale::LocalNotifications {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journals the operations it receives, by name.
class JournalingScheduler final : public INotificationScheduler {
  public:
    // Keeps a reference, so the journal must outlive the scheduler. The tests declare the vector
    // first and read it after the calls.
    explicit JournalingScheduler(std::vector<std::string>& journal) : journal_(journal) {}

    void SetAndroidChannelId(const std::string& id) override { journal_.push_back("id " + id); }
    void SetAndroidChannelName(const std::string& name) override {
        journal_.push_back("name " + name);
    }
    // Records the message but not the date, so these tests say nothing about the due time passed
    // on.
    void Schedule(const Notification& notification, const Date&) override {
        journal_.push_back("schedule " + notification.Message);
    }
    void CancelAll() override { journal_.push_back("cancel"); }
    void ClearAll() override { journal_.push_back("clear"); }
    void ClearBadgeNumber() override { journal_.push_back("badge"); }
    bool NotificationsEnabled() override { return true; }

  private:
    std::vector<std::string>& journal_;
};

// The title is fixed because Build refuses an empty one; the message tells the journal entries
// apart.
Notification Saying(const std::string& message) {
    return NotificationBuilder::New().WithTitle("T").WithMesage(message).Build();
}

TEST(NotificationServiceTest, ActionsForwardLocalOperationsToTheScheduler) {
    std::vector<std::string> journal;
    const auto service =
        std::make_shared<NotificationService>(std::make_shared<JournalingScheduler>(journal));

    AssignAndroidChannelId(service).Execute("c1");
    AssignAndroidChannelName(service).Execute("Pelluna");
    ScheduleNotification(service).Execute(Saying("hello"), Date::FromSeconds(1));
    CancelNotifications(service).Execute();
    ClearShownNotifications(service).Execute();
    ClearBadgeNumbers(service).Execute();
    // Called on the service directly, as no action wraps it. It adds two entries, the final
    // "clear" and "cancel", in the reverse order of the separate calls above.
    service->ClearAndCancelAll();

    EXPECT_THAT(journal, ElementsAre("id c1", "name Pelluna", "schedule hello", "cancel", "clear",
                                     "badge", "clear", "cancel"));
}

TEST(NotificationServiceTest, ClearAndCancelAllClearsFirst) {
    // The fake scheduler works with the current scene world, so a scene host is set up before it
    // is used.
    Host::ScopedSceneHost host;
    Testing::LoggedLines log;
    NotificationService(std::make_shared<FakeNotificationScheduler>()).ClearAndCancelAll();
    EXPECT_THAT(log.Lines(), ElementsAre("Clear All", "Cancel All"));
}

// Runs four push operations against three incomplete services, twelve combinations in all, and
// expects the same exception and text from each.
TEST(NotificationServiceTest, WithoutPushHandlersEveryPushOperationFails) {
    std::vector<std::string> journal;
    const auto scheduler = std::make_shared<JournalingScheduler>(journal);
    const auto onlyScheduler = std::make_shared<NotificationService>(scheduler);
    // Has one handler and lacks the other, as does the next service in mirror image. Together they
    // show that the check needs both, not just the one an operation would use.
    const auto withoutReceiver = std::make_shared<NotificationService>(
        std::make_shared<FakePushNotificationsRegistrationHandler>(), nullptr, scheduler);
    const auto withoutRegistration = std::make_shared<NotificationService>(
        nullptr, std::make_shared<FakePushNotificationsMessageReceiverHandler>(), scheduler);
    const std::pair<const char*, std::function<void(std::shared_ptr<INotificationService>)>>
        operations[] = {
            {"GetPushNotificationsToken", [](auto s) { GetPushNotificationsToken(s).Execute(); }},
            {"RegisterNotifications", [](auto s) { RegisterNotifications(s).Execute(); }},
            {"ListenPushNotificationMessages",
             [](auto s) { ListenPushNotificationMessages(s).Execute(); }},
            {"ConsumeNotification", [](auto s) { ConsumeNotification(s).Execute(); }},
        };
    for (const auto& service : {onlyScheduler, withoutReceiver, withoutRegistration}) {
        for (const auto& [name, operation] : operations) {
            // Catching by hand, instead of using EXPECT_THROW, gives access to the text and lets a
            // failure name the operation.
            try {
                operation(service);
                ADD_FAILURE() << name << " did not fail";
            } catch (const PushNotificationRegistrationException& error) {
                EXPECT_STREQ(error.what(),
                             "Push Notification Registration | MessageReceiver was not setup. "
                             "Initialize NotificationService with a Push Notification "
                             "Registration");
            }
        }
    }
    // Local operations do not need the push handlers. The journal holding this single entry also
    // shows that the twelve refused calls never reached the scheduler.
    ScheduleNotification(onlyScheduler).Execute(Saying("still served"), Date::FromSeconds(1));
    EXPECT_THAT(journal, ElementsAre("schedule still served"));
}

// Wires a service with both fake handlers and records what the registration stream delivers:
// tokens, completion or an error. The test keeps its own pointer to the registration handler to
// query it without going through the service.
class FakeRegistrationTest : public ::testing::Test {
  protected:
    // Declared first, so it exists before the handlers and the service are made and is destroyed
    // after them.
    Host::ScopedFrameLoop loop_;
    std::shared_ptr<FakePushNotificationsRegistrationHandler> registration_ =
        std::make_shared<FakePushNotificationsRegistrationHandler>();
    std::shared_ptr<NotificationService> service_ = std::make_shared<NotificationService>(
        registration_, std::make_shared<FakePushNotificationsMessageReceiverHandler>(),
        std::make_shared<FakeNotificationScheduler>());
    std::vector<std::string> tokens_;
    bool completed_ = false;
    std::exception_ptr error_;

    Reactive::DisposablePtr Subscribe() {
        // The callbacks capture this and write to the fixture's fields, so they must not run after
        // the fixture is gone. The action is a temporary and is not needed once Execute has
        // returned the stream.
        return RegisterNotifications(service_).Execute().Subscribe(
            [this](const std::string& token) { tokens_.push_back(token); },
            [this](std::exception_ptr error) { error_ = error; }, [this] { completed_ = true; });
    }
};

TEST_F(FakeRegistrationTest, YieldsTheFixedTokenOneSecondAfterSubscribing) {
    const auto subscription = Subscribe();
    // Subscribing alone does not set the token; it stays Nothing until the stream has yielded.
    EXPECT_TRUE(GetPushNotificationsToken(service_).Execute().IsNothing());
    // Nine frames of 100 ms make 900 ms, just short of the second; the tenth brings the total to
    // 1000 ms and the token arrives.
    loop_->RunFrames(9, std::chrono::milliseconds(100));
    EXPECT_THAT(tokens_, IsEmpty());
    loop_->RunFrames(1, std::chrono::milliseconds(100));
    // An assertion that stops the test, because tokens_[0] is read below and would be out of range
    // on an empty vector.
    ASSERT_THAT(tokens_,
                ElementsAre(std::string(FakePushNotificationsRegistrationHandler::FakeToken)));
    EXPECT_TRUE(completed_);
    EXPECT_FALSE(error_);
    EXPECT_EQ(GetPushNotificationsToken(service_).Execute().Value(), tokens_[0]);

    ASSERT_EQ(tokens_[0].size(), 48u);
    for (const char c : tokens_[0]) {
        // The cast matters: isupper and isdigit have undefined behaviour for negative values,
        // which a plain char can hold.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) ||
                    std::isdigit(static_cast<unsigned char>(c)))
            << c;
    }
    // A new handler has no token although another one has just registered, so the token belongs to
    // the instance and is not shared.
    EXPECT_EQ(FakePushNotificationsRegistrationHandler().PushNotificationToken().IsNothing(), true);
}

TEST_F(FakeRegistrationTest, FailsWithATimeOutWhenTheFrameLoopStallsPastFiveSeconds) {
    const auto subscription = Subscribe();
    // A single frame of 6 s jumps past both the one-second delay and the five-second limit. The
    // time-out must win, and the token must be neither delivered nor stored.
    loop_->RunFrames(1, std::chrono::seconds(6));
    EXPECT_THAT(tokens_, IsEmpty());
    // Stops the test when there is no error, since rethrowing a null exception_ptr is undefined.
    ASSERT_TRUE(error_);
    EXPECT_THROW(std::rethrow_exception(error_), System::TimeoutException);
    EXPECT_TRUE(registration_->PushNotificationToken().IsNothing());
    // Runs 300 ms more to show that the token does not turn up late, after the stream has failed.
    loop_->RunFrames(3, std::chrono::milliseconds(100));
    EXPECT_THAT(tokens_, IsEmpty());
}

TEST_F(FakeRegistrationTest, FakeMessagesAreOneSampleAndAReceiverThatNeverYields) {
    std::vector<PushNotificationMessage> samples;
    bool sampleCompleted = false;
    // The sample comes from the registration handler itself, not from the service's receiver. No
    // frame runs before the checks below, so it has to arrive and complete during Subscribe.
    registration_->OnMessageReceived().Subscribe(
        [&](const PushNotificationMessage& message) { samples.push_back(message); },
        [](std::exception_ptr) {}, [&] { sampleCompleted = true; });
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_TRUE(sampleCompleted);
    EXPECT_EQ(samples[0].Id, "0");
    EXPECT_EQ(samples[0].Deeplink().Value(), "game://shop/buy");
    EXPECT_EQ(samples[0].Data.Value().size(), 1u);
    EXPECT_FALSE(samples[0].NotificationWasOpened);
    EXPECT_TRUE(samples[0].Error.IsNothing());

    int received = 0;
    // This stream comes from the receiver handler and stays silent, so the counter must still be 0
    // after three frames.
    const auto subscription = ListenPushNotificationMessages(service_).Execute().Subscribe(
        [&](const PushNotificationMessage&) { ++received; });
    loop_->RunFrames(3, std::chrono::milliseconds(100));
    EXPECT_EQ(received, 0);
    // Ends the subscription before received, which the callback captures by reference, goes out of
    // scope.
    subscription->Dispose();
    EXPECT_TRUE(ConsumeNotification(service_).Execute().IsNothing());
}

}  // namespace
}  // namespace Norvale::LocalNotifications
