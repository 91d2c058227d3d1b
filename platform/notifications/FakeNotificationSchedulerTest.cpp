/*
 * Drives the fake scheduler inside a host scene world and checks both what it logs and which
 * records it keeps. Running frames or advancing the loop moves time forward, which lets waiting
 * routines fire and turns pending records into launched ones. Most expectations compare captured
 * log lines or the ids of the remaining records.
 */
#include "host/scene/SceneHost.h"
#include "platform/notifications/FakeNotificationScheduler.h"
#include "platform/notifications/NotificationBuilder.h"
#include "platform/notifications/RoutineHost.h"
#include "platform_if/scene/GameObject.h"
#include "testing/LoggedErrors.h"
#include "testing/ScopedTimeZone.h"
#include "testing/ScopedWallClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::LocalNotifications {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Notification Saying(const std::string& title, const std::string& message) {
    return NotificationBuilder::New().WithTitle(title).WithMesage(message).Build();
}

// Reduces records to their ids, keeping their order, so that a test can state which ones remain in
// one line.
std::vector<std::int32_t> Ids(const std::vector<ScheduledNotification>& notifications) {
    std::vector<std::int32_t> ids;
    for (const auto& notification : notifications) ids.push_back(notification.Id());
    return ids;
}

// The scene host is declared first because the scheduler's routines live in its world; being
// destroyed in reverse order, the scheduler goes before the world, zone and clock it uses.
class FakeNotificationSchedulerTest : public ::testing::Test {
  protected:
    Host::ScopedSceneHost host_;
    Testing::ScopedTimeZone zone_{"XET-2"};
    Testing::ScopedWallClock clock_{Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    FakeNotificationScheduler scheduler_;
};

TEST_F(FakeNotificationSchedulerTest, LogsEachOperation) {
    // Created before the first operation, so that its line is captured too.
    Testing::LoggedLines log;
    scheduler_.SetAndroidChannelId("id-1");
    scheduler_.SetAndroidChannelName("Pelluna");
    scheduler_.Schedule(Saying("T", "Come back"), Date::FromSeconds(360));
    scheduler_.CancelAll();
    scheduler_.ClearAll();
    // The schedule line holds the message and the local due time, not the title. The title would
    // appear only on delivery, which CancelAll prevents.
    EXPECT_THAT(log.Lines(),
                ElementsAre("Android channel id set to id-1", "Android name set to Pelluna",
                            "Schedule message: Come back - Date: 06/01/2026 12:06:00", "Cancel All",
                            "Clear All"));
    EXPECT_TRUE(scheduler_.NotificationsEnabled());
}

TEST_F(FakeNotificationSchedulerTest, NextIdIsTheHighestPlusOne) {
    scheduler_.Schedule(Saying("T", "1"), Date::FromSeconds(0));
    scheduler_.Schedule(Saying("T", "2"), Date::FromMinutes(1));
    scheduler_.Schedule(Saying("T", "3"), Date::FromMinutes(2));
    EXPECT_THAT(Ids(scheduler_.AllNotifications()), ElementsAre(1, 2, 3));

    // Due at zero seconds, id 1 still counts as pending until time moves. After this frame it is
    // past due, so CancelAll keeps it and removes 2 and 3.
    host_.RunFrames(1, 0.1f);  // id 1 is due
    scheduler_.CancelAll();
    EXPECT_THAT(Ids(scheduler_.AllNotifications()), ElementsAre(1));
    // The highest id held is now 1, so 2 is given out a second time.
    scheduler_.Schedule(Saying("T", "again"), Date::FromMinutes(1));
    EXPECT_THAT(Ids(scheduler_.AllNotifications()), ElementsAre(1, 2));

    // Id 1 is past due and goes; id 2 has a minute left and stays.
    scheduler_.ClearAll();
    EXPECT_THAT(Ids(scheduler_.AllNotifications()), ElementsAre(2));
    scheduler_.CancelAll();
    // With no records left, numbering starts again at 1.
    scheduler_.Schedule(Saying("T", "fresh"), Date::FromMinutes(1));
    EXPECT_THAT(Ids(scheduler_.AllNotifications()), ElementsAre(1));
}

TEST_F(FakeNotificationSchedulerTest, DeliversTitleThenMessageWhenDueInUnscaledTime) {
    Testing::LoggedLines log;
    // Scaled time now stands still, so a delivery can only come from a wait that counts unscaled
    // time.
    host_.Loop().Time().SetTimeScale(0.0f);
    scheduler_.Schedule(Saying("Your car", "is waiting"), Date::FromSeconds(10));
    scheduler_.Schedule(Saying("Later", "not yet"), Date::FromMinutes(1));
    // Drops the two lines that Schedule wrote, leaving the log to deliveries.
    log.Clear();

    // 99 frames of 0.1 s reach 9.9 s, just short of the ten seconds. The two frames that follow
    // reach 10.1 s, clear of the exact due time, where a record would still count as pending.
    host_.RunFrames(99, 0.1f);
    EXPECT_THAT(log.Lines(), IsEmpty());
    EXPECT_THAT(Ids(scheduler_.ScheduledNotifications()), ElementsAre(1, 2));
    host_.RunFrames(2, 0.1f);
    EXPECT_THAT(log.Lines(), ElementsAre("Your car", "is waiting"));
    EXPECT_THAT(Ids(scheduler_.LaunchedNotifications()), ElementsAre(1));
    EXPECT_THAT(Ids(scheduler_.ScheduledNotifications()), ElementsAre(2));
    EXPECT_THAT(Ids(scheduler_.AllNotifications()), ElementsAre(1, 2));  // delivery keeps records
    // The first routine ended with its delivery; only the one waiting for the full minute is left.
    EXPECT_EQ(RoutineHost::SharedInstance()->RunningRoutines(), 1u);
}

TEST_F(FakeNotificationSchedulerTest, CancelStopsTheWaitingRoutines) {
    Testing::LoggedLines log;
    scheduler_.Schedule(Saying("T", "M"), Date::FromSeconds(5));
    scheduler_.CancelAll();
    log.Clear();
    // Runs well past the five-second due time, so a routine that had survived would have logged by
    // now.
    host_.Loop().AdvanceTime(10s);
    EXPECT_THAT(log.Lines(), IsEmpty());
    EXPECT_EQ(RoutineHost::SharedInstance()->RunningRoutines(), 0u);
}

TEST_F(FakeNotificationSchedulerTest, AnOverdueNotificationIsDeliveredAtOnce) {
    Testing::LoggedLines log;
    scheduler_.Schedule(Saying("Past", "due"), Date::FromCustom(-1h));
    // One short frame is enough, because the wait for a past date is cut to zero.
    host_.RunFrames(1, 0.016f);
    EXPECT_THAT(log.Lines(),
                ElementsAre("Schedule message: due - Date: 06/01/2026 11:00:00", "Past", "due"));
}

TEST_F(FakeNotificationSchedulerTest, RoutinesEndWithTheirHostAndANewHostIsMade) {
    Testing::LoggedLines log;
    scheduler_.Schedule(Saying("T", "M"), Date::FromSeconds(5));
    const auto first = RoutineHost::SharedInstance();
    // While the host lives, repeated requests return the same one.
    EXPECT_EQ(RoutineHost::SharedInstance(), first);
    host_.World().Destroy(*first->GameObject());
    host_.RunFrames(1, 0.016f);
    log.Clear();
    // This passes the five-second due time, yet nothing is logged: the routine ended with the
    // object that carried it.
    host_.Loop().AdvanceTime(10s);
    EXPECT_THAT(log.Lines(), IsEmpty());
    // A destroyed host is not handed out again; asking for one now makes a new, living host.
    const auto second = RoutineHost::SharedInstance();
    EXPECT_NE(second, first);
    EXPECT_TRUE(Scene::IsAlive(second));
}

}  // namespace
}  // namespace Norvale::LocalNotifications
