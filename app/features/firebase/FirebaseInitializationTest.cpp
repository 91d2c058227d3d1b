/*
 * Checks the start against a scripted platform, with frames run by hand. Waiting for the platform
 * and running a frame are separate steps, so a case can look at the moment when an answer is
 * queued but not yet handled. Signal, token, log lines, analytics calls and handler counts are the
 * evidence. The cases cover a good start, token updates, message logging, a failed check, no
 * platform and a repeated start.
 */
#include "app/features/firebase/FirebaseInitialization.h"
#include "host/loop/ScopedFrameLoop.h"
#include "testing/AnalyticsSdkRecordings.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace Norvale::Features::Firebase {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Members are destroyed in reverse order: the log and the recordings go first, then the state
// slot, and the frame loop last, so the loop is there for as long as the others are.
class FirebaseInitializationTest : public ::testing::Test {
  protected:
    // What the platform thread handed to the main thread runs with the next frame.
    void Settle() {
        // The order matters: a frame run before the platform is idle could miss work that has not
        // been queued yet.
        firebase_.Platform().WaitUntilIdle();
        host_->RunFrames(1, std::chrono::milliseconds(16));
    }

    // Subscribes and leaves at once, so it counts only what is replayed: 1 after a successful
    // start, 0 before it or without one.
    int Signals() {
        int signals = 0;
        FirebaseInitialization::Initialized()
            .Subscribe([&](Reactive::Unit) { ++signals; })
            ->Dispose();
        return signals;
    }

    Host::ScopedFrameLoop host_;
    // Keeps the slot per test, so a started flag or token from one case does not reach the next.
    System::ScopedInstall<FirebaseInitialization::State> keep_{FirebaseInitialization::Slot()};
    Testing::FirebasePlatformScript firebase_;
    Testing::FirebaseAnalyticsRecording analytics_;
    Testing::LoggedLines log_;
};

TEST_F(FirebaseInitializationTest, AvailableDependenciesStartAnalyticsAndMessagingOnTheMainThread) {
    std::atomic<bool> onMainThread{false};
    int early = 0;
    // Subscribes before the start to see the live signal; Signals() below covers the replay to a
    // late subscriber.
    const auto subscription = FirebaseInitialization::Initialized().Subscribe([&](Reactive::Unit) {
        ++early;
        onMainThread = host_->IsMainThread();
    });

    FirebaseInitialization::Initialize();
    firebase_.Platform().WaitUntilIdle();
    EXPECT_EQ(early, 0) << "the platform's answer waits for the main thread";
    host_->RunFrames(1, std::chrono::milliseconds(16));

    EXPECT_EQ(early, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(Signals(), 1) << "a later subscriber still receives the signal";
    EXPECT_THAT(log_.Lines(), Contains("Firebase initialized successfully"));
    // Stops the test here on a wrong count, since the next check reads the first element.
    ASSERT_EQ(analytics_.Calls().size(), 1u);
    EXPECT_EQ(analytics_.Calls()[0],
              (Host::RecordedSdkCall{"SetAnalyticsCollectionEnabled", {true}, {}}));
    EXPECT_EQ(firebase_.Platform().TokenHandlers(), 1u);
    EXPECT_EQ(firebase_.Platform().MessageHandlers(), 1u);
    subscription->Dispose();
}

TEST_F(FirebaseInitializationTest, TheTokenIsKeptOnTheMainThreadAndNeverLogged) {
    FirebaseInitialization::Initialize();
    Settle();
    EXPECT_EQ(FirebaseInitialization::FirebaseNotificationsToken(), "");

    // The token is sent and the platform is idle, yet the getter still gives "" until a frame has
    // run the queued work.
    firebase_.Platform().SendToken("secret-token-1");
    firebase_.Platform().WaitUntilIdle();
    EXPECT_EQ(FirebaseInitialization::FirebaseNotificationsToken(), "");
    host_->RunFrames(1, std::chrono::milliseconds(16));
    EXPECT_EQ(FirebaseInitialization::FirebaseNotificationsToken(), "secret-token-1");

    // A second token replaces the first.
    firebase_.Platform().SendToken("secret-token-2");
    Settle();
    EXPECT_EQ(FirebaseInitialization::FirebaseNotificationsToken(), "secret-token-2");
    EXPECT_THAT(log_.Lines(), Contains("[Firebase Messaging] Received Registration Token"));
    // Searches for the part both tokens share, so one pass over the lines covers the two.
    for (const auto& line : log_.Lines()) EXPECT_EQ(line.find("secret-token"), std::string::npos);
}

TEST_F(FirebaseInitializationTest, AMessageLogsItsSenderWithControlCharactersEscaped) {
    FirebaseInitialization::Initialize();
    Settle();
    // A raw line break in the sender would make the rest look like a log line of its own. The
    // expected text holds a backslash and an "n" instead, all on one line.
    firebase_.Platform().SendMessage({"sender-42\n[ERROR] forged", "m1", {}});
    Settle();
    EXPECT_THAT(
        log_.Lines(),
        Contains("[Firebase Messaging] Received a new message from: sender-42\\n[ERROR] forged"));
}

TEST_F(FirebaseInitializationTest, UnavailableDependenciesLogTheStatusAndStartNothing) {
    firebase_.Platform().SetDependencyStatus(Engine::DependencyStatus::UnavailableMissing);
    FirebaseInitialization::Initialize();
    Settle();

    EXPECT_EQ(Signals(), 0);
    EXPECT_THAT(log_.Lines(),
                Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_THAT(log_.Lines(), Not(Contains("Firebase initialized successfully")));
    EXPECT_THAT(analytics_.Calls(), IsEmpty());
    // No handler was attached, which shows the run ended before Start reached the platform.
    EXPECT_EQ(firebase_.Platform().TokenHandlers(), 0u);
}

TEST_F(FirebaseInitializationTest, WithoutAPlatformTheDependencyIsMissing) {
    // Covers the fixture's platform with none for this test. No frame is run, because the error is
    // logged inside Initialize.
    Engine::ScopedFirebasePlatform none(nullptr);
    const auto errors = Testing::ErrorsLoggedDuring([] { FirebaseInitialization::Initialize(); });
    EXPECT_THAT(errors,
                ElementsAre("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(Signals(), 0);
}

TEST_F(FirebaseInitializationTest, ASecondSuccessfulStartSignalsOnce) {
    FirebaseInitialization::Initialize();
    // Both checks are asked for before any frame runs, so both successful answers reach Start and
    // MarkStarted turns the second away.
    FirebaseInitialization::Initialize();
    Settle();
    EXPECT_EQ(Signals(), 1);
    EXPECT_EQ(firebase_.Platform().TokenHandlers(), 1u);
}

}  // namespace
}  // namespace Norvale::Features::Firebase
