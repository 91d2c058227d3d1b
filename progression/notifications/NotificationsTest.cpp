// The re-engagement notifications from start-up to the phone's scheduler: the module runs over
// the real notification library, the Android manager of the host's native runtime records what
// reaches the phone, and the application's pause and focus come from the scene host.

#include "app/di/DependencyManager.h"
#include "app/shared/clock/DateUtils.h"
#include "core/logger/Log.h"
#include "host/bridge/LocalNotificationManagerClass.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "progression/notifications/LocalNotificationsService.h"
#include "progression/notifications/NotificationsModule.h"
#include "progression/notifications/VantaScheduleStartRepository.h"
#include "testing/RecordingLogger.h"
#include "testing/ScopedTimeZone.h"
#include "testing/ScopedWallClock.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/translation/TranslatorFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Norvale::Features::Notifications {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The key the repository itself uses, so the tests seed and read the same entry as the code they
// exercise.
constexpr std::string_view StartKey = VantaScheduleStartRepository::PlayerPrefsKey;

// The resource store is installed only for the length of this call. A table that is not found
// gives an empty text instead of an error.
std::string EnglishTable() {
    Engine::ScopedResourceStore store{std::make_shared<Host::FileResourceStore>()};
    return Engine::Resources::LoadText("Translator/Languages/en").value_or("");
}

// Members are built in the order declared and destroyed in reverse, and the order matters: the
// clock is set before startMillis reads it, the registry exists before the manager registers in it
// and the runtime takes it, and the directory exists before the preferences file inside it. The
// dependencies come last, so they are torn down first, while the runtime, the preferences and the
// logger are still installed.
class NotificationsTest : public ::testing::Test {
  protected:
    // Runs once all members are built, so the dependency registry is already in place to take the
    // translator that the module resolves during Initialize.
    NotificationsTest() {
        Application::DependencyManager::RegisterInstance<Translation::Translator>(translator);
    }

    void Start() {
        NotificationsModule().Initialize();
        Frame();
    }
    // Runs one frame, which also hands the log lines of the calls before it to the logger.
    void Frame() { scene.RunFrames(1, 0.0f); }
    // The pause is what makes the service hand its notifications to the phone; the frame
    // afterwards delivers the log lines of that work.
    void Pause() {
        scene.Host().SetApplicationPaused(true);
        scene.Host().SetApplicationFocused(false);
        Frame();
    }
    // The focus gained, not the end of the pause, is what cancels the notifications on the phone.
    void Resume() {
        scene.Host().SetApplicationPaused(false);
        scene.Host().SetApplicationFocused(true);
        Frame();
    }
    // A negative span puts the start ahead of the clock: minus one hour stores 11:00 UTC against a
    // clock at 10:00. It has to be called before Start, which reads the entry.
    void StoreStart(System::TimeSpan beforeNow) {
        Engine::Preferences::SetString(
            StartKey, Application::DateUtils::SerializeTime(
                          System::DateTime::FromTimePoint(Platform::UtcNow()) - beforeNow));
    }
    // The due times on the phone, in seconds from the test's start.
    std::vector<std::int64_t> PendingSeconds() const {
        // startMillis stays fixed when the clock moves on, so a date kept from an earlier pause
        // gives the same number after a later one. A request 360000 ms after it counts as 360.
        std::vector<std::int64_t> seconds;
        for (const auto& request : manager->Pending()) {
            seconds.push_back((request.DeliveryTimeMillis - startMillis) / 1000);
        }
        return seconds;
    }
    // The delays queued at start-up, as logged.
    std::vector<std::string> Queued() const {
        // Reads the log and not the service's queue, so it sees only lines that a frame has
        // already delivered, and none from before the logger was last cleared.
        std::vector<std::string> queued;
        for (const auto& message : logger->Messages()) {
            if (message.starts_with("[Notis] Scheduling noti ")) queued.push_back(message);
        }
        return queued;
    }
    int ScheduleCalls() const {
        // The comparison adds 1 for a match and 0 otherwise. The count covers the whole test,
        // because cancelling empties the pending list but keeps the recorded calls.
        int count = 0;
        for (const auto& call : manager->Calls()) count += call == "scheduleLocalNotification";
        return count;
    }

    Host::ScopedSceneHost scene;
    Testing::ScopedTimeZone zone{"XET-2"};  // two hours east of UTC: 12:00 local
    // The stored-start checks expect this moment as text, so changing it means changing them and
    // the logged local date too.
    Testing::ScopedWallClock clock{Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    const std::int64_t startMillis = Platform::ToUnixMilliseconds(Platform::UtcNow());
    std::shared_ptr<Host::NativeClassRegistry> registry =
        std::make_shared<Host::NativeClassRegistry>();
    std::shared_ptr<Host::LocalNotificationManager> manager =
        Host::RegisterLocalNotificationManagerClass(*registry, {});
    Engine::ScopedNativeRuntime runtime{registry};
    Testing::TemporaryDirectory directory{"notifications"};
    Engine::ScopedPreferences preferences{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "p.db")};
    std::shared_ptr<Testing::RecordingLogger> logger = std::make_shared<Testing::RecordingLogger>();
    System::ScopedInstall<Logger::ILogger> installedLogger{Logger::Log::Slot(), logger};
    std::shared_ptr<Translation::Translator> translator =
        Translation::TranslatorFactory::Create(EnglishTable(), "", "");
    Application::ScopedDependencyRegistry dependencies;
};

// With nothing stored the start becomes now, so each logged delay is the full offset: 6 minutes is
// 360 seconds and 7 days is 604800.
TEST_F(NotificationsTest, AFirstStartNamesTheChannelCancelsAllAndQueuesTheFiveFromNow) {
    Start();
    EXPECT_EQ(manager->ChannelId(), "Pelluna");
    // ElementsAre also checks the order and that no further call was made.
    EXPECT_THAT(manager->Calls(), ElementsAre("setChannelId", "cancelAllLocalNotifications"));
    EXPECT_EQ(Engine::Preferences::GetString(StartKey), "2026-06-01T10:00:00.0000000Z");
    EXPECT_THAT(
        Queued(),
        ElementsAre(
            "[Notis] Scheduling noti 360 seconds after app is closed: Your car is still warm!",
            "[Notis] Scheduling noti 3600 seconds after app is closed: A new race is starting",
            "[Notis] Scheduling noti 21600 seconds after app is closed: Ready for a rematch?",
            "[Notis] Scheduling noti 172800 seconds after app is closed: We miss you on the "
            "track",
            "[Notis] Scheduling noti 604800 seconds after app is closed: Your garage is waiting "
            "for you"));
    EXPECT_THAT(manager->Pending(), IsEmpty());  // nothing reaches the phone before a pause
}

// One stored start and what a start-up followed by a pause must make of it. The clock stands still
// between the two, so a due time equals the delay queued at start-up.
struct StartCase {
    // Also becomes part of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    std::optional<System::TimeSpan> storedAgo;  // none: nothing stored
    bool startReset;
    std::vector<std::int64_t> due;  // seconds from now, on the phone after a pause

    // GoogleTest finds this through argument-dependent lookup and prints the name in place of the
    // object's bytes.
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class ScheduleStartTest : public NotificationsTest,
                          public ::testing::WithParamInterface<StartCase> {};

TEST_P(ScheduleStartTest, TheStartIsKeptForADayAndOnlyWhatIsStillAheadIsQueued) {
    const auto& c = GetParam();
    if (c.storedAgo) StoreStart(*c.storedAgo);
    // Read before Start, so that the comparison shows that a start still in force is not
    // rewritten.
    const auto stored = Engine::Preferences::GetString(StartKey);
    Start();
    EXPECT_EQ(Engine::Preferences::GetString(StartKey),
              c.startReset ? "2026-06-01T10:00:00.0000000Z" : stored);
    EXPECT_THAT(Queued(), SizeIs(c.due.size()));
    Pause();
    EXPECT_THAT(PendingSeconds(), ElementsAreArray(c.due));
}

// A due time is the offset less the age of the start. Two hours is 7200 seconds, so 360 and 3600
// become -6840 and -3600 and drop out, while 21600 leaves 14400. An age of exactly 86400 still
// keeps the start, because only a greater one resets it; the 6-hour notification is then 64800
// seconds behind and 172800 leaves 86400. One second more and all five begin afresh.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ScheduleStartTest,
    ::testing::Values(
        StartCase{"NothingStored", std::nullopt, true, {360, 3600, 21600, 172800, 604800}},
        StartCase{"TwoHoursAgo",
                  System::TimeSpan::FromHours(2),
                  false,
                  {21600 - 7200, 172800 - 7200, 604800 - 7200}},
        StartCase{"ExactlyADayAgo",
                  System::TimeSpan::FromSeconds(86400),
                  false,
                  {172800 - 86400, 604800 - 86400}},
        StartCase{"ADayAndASecondAgo",
                  System::TimeSpan::FromSeconds(86401),
                  true,
                  {360, 3600, 21600, 172800, 604800}},
        // A start ahead of the clock makes every delay longer.
        StartCase{"AnHourAhead",
                  -System::TimeSpan::FromHours(1),
                  false,
                  {360 + 3600, 7200, 21600 + 3600, 172800 + 3600, 604800 + 3600}}),
    [](const auto& info) { return std::string(info.param.name); });

// The repository reports an unreadable text as the minimum date, whose age is far above a day, so
// the start is replaced by now.
TEST_F(NotificationsTest, AStoredStartThatIsNoDateStartsTheScheduleAnew) {
    Engine::Preferences::SetString(StartKey, "yesterday");
    Start();
    EXPECT_EQ(Engine::Preferences::GetString(StartKey), "2026-06-01T10:00:00.0000000Z");
    EXPECT_THAT(Queued(), SizeIs(5));
}

TEST_F(NotificationsTest, ADelayOfZeroIsQueuedANegativeOneDroppedAndATitleCannotForgeALine) {
    // The first delay is 360 - 360 = 0, which still counts as ahead. The others shrink by the same
    // amount, as 3600 does to 3240.
    StoreStart(System::TimeSpan::FromSeconds(360));  // the 6-minute one is due right now
    Start();
    const auto service = Application::DependencyManager::Resolve<LocalNotificationsService>();
    // A negative delay leaves no log line, so the list below goes from the five start-up entries
    // straight to the title with the line break.
    service->ScheduleFromAppPause(-1, "reengagement_1", "Body", "Title", "");
    // The line break must reach the log as a backslash and an n; written raw, the rest of the
    // title would look like an entry of its own.
    service->ScheduleFromAppPause(10, "reengagement_3", "Body", "Title\n[10:00:00] [INFO] x", "");
    // Both calls came after the frame inside Start, so their log lines need another one.
    Frame();
    EXPECT_THAT(Queued(),
                ElementsAre(HasSubstr("noti 0 seconds"), HasSubstr("noti 3240 seconds"),
                            HasSubstr("noti 21240 seconds"), HasSubstr("noti 172440 seconds"),
                            HasSubstr("noti 604440 seconds"),
                            "[Notis] Scheduling noti 10 seconds after app is closed: "
                            "Title\\n[10:00:00] [INFO] x"));
}

TEST_F(NotificationsTest, EachPauseSchedulesTheSameDatesAndEachFocusCancelsThem) {
    Start();
    Pause();
    EXPECT_THAT(PendingSeconds(), ElementsAre(360, 3600, 21600, 172800, 604800));
    const auto pending = manager->Pending();
    EXPECT_EQ(pending[0].Title, "Your car is still warm!");
    EXPECT_EQ(pending[0].Message, "Jump back in and win the next race.");
    EXPECT_EQ(pending[4].Title, "Your garage is waiting for you");
    for (const auto& request : pending) {
        EXPECT_EQ(request.SmallImageName, "deafult_icon");
        EXPECT_EQ(request.Payload, std::nullopt);
        EXPECT_EQ(request.Ticker, std::nullopt);
        EXPECT_EQ(request.BadgeNumber, 1);
    }
    EXPECT_THAT(logger->Messages(), Contains("=== ApplicationPaused"));
    EXPECT_THAT(logger->Messages(), Contains("=== ScheduleNotificationsSincePause, 5"));
    // 360 seconds after 10:00 UTC is 10:06, which the zone two hours to the east shows as 12:06.
    EXPECT_THAT(logger->Messages(),
                Contains("Notification scheduled => notification: "
                         "Norvale.LocalNotifications.Notification, notificationType: "
                         "reengagement_0, date: 06/01/2026 12:06"));

    Resume();
    EXPECT_THAT(manager->Pending(), IsEmpty());
    EXPECT_EQ(manager->Calls().back(), "cancelAllLocalNotifications");

    // Two hours later the first two have passed; the others keep the dates of the first pause.
    scene.Loop().AdvanceTime(2h);
    logger->Clear();
    Pause();
    EXPECT_THAT(PendingSeconds(), ElementsAre(21600, 172800, 604800));
    // The first pause turned the waiting entries into dated ones, so this pause finds none left to
    // date and hands over only dates already fixed.
    EXPECT_THAT(logger->Messages(), Contains("=== ScheduleNotificationsSincePause, 0"));
    // Five calls from the first pause and three from the second: two hours is 7200 seconds, past
    // 360 and 3600 but short of 21600.
    EXPECT_EQ(ScheduleCalls(), 5 + 3);

    // Losing focus, or coming back without focus, changes nothing on the phone.
    scene.Host().SetApplicationPaused(false);
    scene.Host().SetApplicationFocused(false);
    EXPECT_THAT(PendingSeconds(), ElementsAre(21600, 172800, 604800));
    // The scene host collects errors thrown in the pause and focus handlers, so they would not
    // fail the test by themselves.
    EXPECT_TRUE(scene.UnhandledErrors().empty());
}

TEST_F(NotificationsTest, OneDatedNotificationPerTypeAndADeeplinkBecomesThePayload) {
    Start();
    const auto service = Application::DependencyManager::Resolve<LocalNotificationsService>();
    // The start-up schedule leaves this kind free, so these two calls compete only with each
    // other, and the later one replaces the first.
    service->Schedule(100, "reengagement_1", "Earlier body", "Earlier", "");
    service->Schedule(200, "reengagement_1", "Later body", "Later", "game://shop");
    Pause();
    EXPECT_THAT(PendingSeconds(), ElementsAre(200, 360, 3600, 21600, 172800, 604800));
    // Due after 200 seconds, before the first start-up entry at 360, so it stands at the front.
    const auto later = manager->Pending()[0];
    EXPECT_EQ(later.Title, "Later");
    EXPECT_EQ(later.Message, "Later body");
    EXPECT_EQ(later.Payload, "{\n  \"url\": \"game://shop\"\n}");

    // The focus in Resume empties the phone, and the next pause hands over the service's dated
    // notifications again, now without this one.
    service->ClearNotification("reengagement_1");
    Resume();
    Pause();
    EXPECT_THAT(PendingSeconds(), ElementsAre(360, 3600, 21600, 172800, 604800));
}

TEST_F(NotificationsTest, AnEmptyTitleBecomesTheGameName) {
    // Must come before Start, which translates the texts as it queues them. The schedule asks for
    // this key in lower case and still gets the entry.
    translator->AddKeys(*Translation::TranslationMap::Of({{"PUSH_WINBACK_6_TITLE", ""}}));
    Start();
    Pause();
    // Stops the test on a wrong size, since the next line indexes the list.
    ASSERT_THAT(manager->Pending(), SizeIs(5));
    EXPECT_EQ(manager->Pending()[0].Title, "Norvale Trivia Race");
    // The log line keeps the empty title, so the game's name is filled in only after queueing, on
    // the way to the phone.
    EXPECT_EQ(Queued()[0], "[Notis] Scheduling noti 360 seconds after app is closed: ");
}

TEST_F(NotificationsTest, AnEmptyMessageFailsEachPauseAsAnUnhandledErrorAndTheGameGoesOn) {
    translator->AddKeys(*Translation::TranslationMap::Of({{"PUSH_WINBACK_1H_BODY", ""}}));
    Start();
    Pause();
    EXPECT_THAT(scene.UnhandledErrors(),
                ElementsAre(HasSubstr("Message cannot be null. Please provide a Message")));
    // The empty text belongs to the second of the five, yet not even the first reaches the phone:
    // the failure comes before the first schedule call.
    EXPECT_EQ(ScheduleCalls(), 0);

    // The queue is kept, so the next pause fails the same way.
    Resume();
    Pause();
    // The list grows over the whole test, with one error for each of the two pauses.
    EXPECT_THAT(scene.UnhandledErrors(), SizeIs(2));
    EXPECT_EQ(ScheduleCalls(), 0);
    EXPECT_THAT(logger->Messages(), Contains("=== ScheduleNotificationsSincePause, 5"));
    scene.RunFrames(3, 0.1f);
}

TEST_F(NotificationsTest, TheServiceStopsListeningWhenItGoes) {
    Start();
    // Taken after Start, so the channel and cancel calls of the start-up are already counted.
    const auto calls = manager->Calls().size();
    // Releases the service. A handler left behind would add schedule or cancel calls below and
    // change the count.
    Application::DependencyManager::Clear();  // as a reload of the start scene does
    Pause();
    Resume();
    EXPECT_EQ(manager->Calls().size(), calls);
}

}  // namespace
}  // namespace Norvale::Features::Notifications
