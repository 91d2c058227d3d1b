/*
 * Checks the device clock, the server clock, the conversion between the two, the countdown and the
 * request that sets the server time. Tests of elapsed time run on a ScopedFrameLoop and move its
 * time with AdvanceTime or RunFrames, so they need no real waiting. The conversion tests use
 * clocks whose time is a plain member. The last two tests resolve their objects from the registry,
 * set up the answer with Control or Fault, run Execute to its end and then look at the clock, the
 * journal or the reports.
 */
#include "app/shared/clock/ClockSynchronizationService.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/clock/DefaultClock.h"
#include "app/shared/clock/HttpServerTimeGateway.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/clock/SynchronizeServerClock.h"
#include "host/loop/ScopedFrameLoop.h"
#include "testing/GatewayTestSupport.h"

#include <gtest/gtest.h>

namespace Norvale::Application::Testing {
namespace {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;
using namespace std::chrono_literals;

// The server clock with a server time of its own, for the conversions.
class FixedServerClock final : public ServerClockService {
  public:
    // Replaces the time derived from the loop's counter, so the conversions depend on the assigned
    // value alone.
    DateTime NowInServer() const override { return now; }
    DateTime now;
};

// Stands still until a test assigns now, which lets a test change the offset between the clocks by
// hand.
class FixedClock final : public Clock {
  public:
    DateTime Now() const override { return now; }
    DateTime now;
};

// The device clock as the frame loop's clock moves it.
class LoopClock final : public Clock {
  public:
    // The cast drops fractions of a millisecond, so a reading can lie just under one millisecond
    // behind the loop.
    DateTime Now() const override {
        return DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc) +
               TimeSpan::FromMilliseconds(static_cast<std::int64_t>(
                   Platform::CurrentFrameLoop().Time().RealtimeSinceStartup() * 1000));
    }
};

TEST(ServerClockTest, TheServerTimeAdvancesWithTheRealTimeCounter) {
    Host::ScopedFrameLoop host;
    // These five seconds must not count: the server time is tied to the counter's reading at
    // SetServerMillis, and only the 2500 ms after it are added.
    host->AdvanceTime(5s);
    ServerClockService clock;
    const std::int64_t server = 1'780'000'000'000;
    clock.SetServerMillis(server);
    host->AdvanceTime(2500ms);
    EXPECT_EQ(clock.NowInServerTimeMillis(), server + 2500);
    EXPECT_EQ(clock.NowInServer(), DateTime::UnixEpoch().AddMilliseconds(server + 2500));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Unspecified);
}

TEST(ServerClockTest, BeforeAnySynchronisationItCountsFromTheEpoch) {
    Host::ScopedFrameLoop host;
    // The time before construction is left out as well; the 1500 ms after it give one and a half
    // seconds past the epoch.
    host->AdvanceTime(3s);
    ServerClockService clock;
    host->AdvanceTime(1500ms);
    EXPECT_EQ(clock.NowInServer(), DateTime(1970, 1, 1, 0, 0, 1) + TimeSpan::FromMilliseconds(500));
}

TEST(ServerClockTest, TheTimeToTheNextDayEndsAtTheServersMidnight) {
    Host::ScopedFrameLoop host;
    // At midnight itself a whole day is left, not zero, and the last case crosses into the next
    // year.
    const std::pair<DateTime, TimeSpan> cases[] = {
        {DateTime(2026, 6, 1, 23, 59, 30), TimeSpan::FromSeconds(30)},
        {DateTime(2026, 6, 1, 0, 0, 0), TimeSpan::FromHours(24)},
        {DateTime(2026, 12, 31, 12, 0, 0), TimeSpan::FromHours(12)},
    };
    for (const auto& [now, left] : cases) {
        ServerClockService clock;
        // The clock takes milliseconds since the epoch, hence the division of ticks. The loop is
        // not advanced afterwards, so the time left can be compared exactly.
        clock.SetServerMillis((now - DateTime::UnixEpoch()).Ticks() /
                              TimeSpan::TicksPerMillisecond);
        EXPECT_EQ(clock.ToNextDay(), left);
    }
}

TEST(ServerClockTest, LocalMillisecondsAreTheFloatSecondsTimesAThousandRoundedHalfToEven) {
    Host::ScopedFrameLoop host;
    // 0.0625 s and 0.1875 s are exact in binary: 62.5 ms rounds to 62, 187.5 ms to 188.
    host->AdvanceTime(62500us);
    EXPECT_EQ(ServerClockService::LocalTimeMillis(), 62);
    // The counter now stands at 187.5 ms. Together the two checks rule out truncation, which would
    // give 187 here, and rounding half up, which would have given 63 above.
    host->AdvanceTime(125000us);
    EXPECT_EQ(ServerClockService::LocalTimeMillis(), 188);
}

TEST(ClockSynchronizationTest, DatesMoveByTheOffsetBetweenTheClocks) {
    Host::ScopedFrameLoop host;
    const auto server = std::make_shared<FixedServerClock>();
    const auto device = std::make_shared<FixedClock>();
    server->now = DateTime(2026, 6, 1, 12, 0, 0);
    device->now = DateTime(2026, 6, 1, 10, 30, 0, DateTimeKind::Utc);
    const ClockSynchronizationService synchronization(server, device);
    const DateTime due(2026, 6, 2, 0, 0, 0);
    // The device is an hour and a half behind the server, so the server's midnight is 22:30 on the
    // device.
    EXPECT_EQ(synchronization.ServerToDevice(due), DateTime(2026, 6, 1, 22, 30, 0));
    EXPECT_EQ(synchronization.DeviceToServer(DateTime(2026, 6, 1, 22, 30, 0)), due);
    // Shrinks the gap to half an hour. The same object must now answer 23:30, which fails if the
    // offset is kept from an earlier call.
    device->now = device->now + TimeSpan::FromHours(1);
    EXPECT_EQ(synchronization.ServerToDevice(due), DateTime(2026, 6, 1, 23, 30, 0));
}

TEST(CountDownTest, ItTicksOncePerTickAndEndsAfterTheEndWithoutAFinalValue) {
    Host::ScopedFrameLoop host;
    const CountDown countDown(std::make_shared<LoopClock>());
    std::vector<std::int64_t> left;
    bool completed = false;
    const auto subscription =
        countDown.Run(TimeSpan::FromSeconds(3))
            .Subscribe(
                [&](const TimeSpan& span) {
                    left.push_back(span.Ticks() / TimeSpan::TicksPerMillisecond);
                },
                [](std::exception_ptr) {}, [&] { completed = true; });
    // 400 frames of 10 ms make 4 s, enough to pass the 3 s end and see the completion.
    host->RunFrames(400, 10ms);
    EXPECT_TRUE(completed);
    // Ticks near 1, 2 and 3 s leave about 2000, 1000 and 0 ms; the tolerance below is two frames
    // wide.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_NEAR(static_cast<double>(left[0]), 2000, 20);
    EXPECT_NEAR(static_cast<double>(left[1]), 1000, 20);
    EXPECT_NEAR(static_cast<double>(left[2]), 0, 20);
    for (const auto value : left) EXPECT_GE(value, 0);
    subscription->Dispose();
}

TEST(CountDownTest, DisposingStopsIt) {
    Host::ScopedFrameLoop host;
    const CountDown countDown(std::make_shared<LoopClock>());
    int values = 0;
    const auto subscription =
        countDown.Run(TimeSpan::FromSeconds(2), TimeSpan::FromMilliseconds(100))
            .Subscribe([&](const TimeSpan&) { ++values; });
    // 250 ms hold the ticks near 100 and 200 ms, hence at least two values.
    host->RunFrames(25, 10ms);
    subscription->Dispose();
    const int seen = values;
    // One more second still lies within the two-second countdown, so a live subscription would go
    // on ticking here; an unchanged count is due to Dispose and not to the end.
    host->RunFrames(100, 10ms);
    EXPECT_EQ(values, seen);
    EXPECT_GE(seen, 2);
}

TEST(DefaultClockTest, ItIsTheWallClockInUtc) {
    // Read first, so it is a lower bound for the reading that follows.
    const auto before = DateTime::FromTimePoint(Platform::UtcNow());
    const auto now = DefaultClock().Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now, before);
}

class ServerTimeTest : public GatewayTestFixture {
  protected:
    // Registers the HTTP gateway under its interface, so both tests cover the request and the
    // reading of its answer along with the clock.
    ServerTimeTest() {
        Register();
        DependencyManager::Register<ServerTimeGateway, HttpServerTimeGateway>();
        DependencyManager::Register<ServerClockService>();
        DependencyManager::Register<SynchronizeServerClock>();
    }
};

TEST_F(ServerTimeTest, SynchronisingSetsTheClockFromTheConfiguration) {
    Control("POST", "server-time", {{"millis", 1'780'000'000'000}});
    const auto done =
        RunToEnd(host_, DependencyManager::Resolve<SynchronizeServerClock>()->Execute());
    ASSERT_EQ(done.Values.size(), 1u);
    // Resolved after the run, yet it must hold the new time: the test relies on the registry
    // sharing one instance with the synchronisation.
    const auto clock = DependencyManager::Resolve<ServerClockService>();
    // The clock runs on after it is set, so a second of difference is allowed.
    EXPECT_NEAR(static_cast<double>(clock->NowInServerTimeMillis()), 1'780'000'000'000.0, 1000);
    const auto request = Journal().at(0);
    EXPECT_EQ(request["method"], "GET");
    EXPECT_EQ(request["path"], "/user/config");
    EXPECT_EQ(Headers(request, {"tag", "X-Accept-Version"}),
              (std::vector<std::string>{"tag=TEST_TAG", "X-Accept-Version=2"}));
}

TEST_F(ServerTimeTest, AFailedSynchronisationIsReportedAndLeavesTheClock) {
    const nlohmann::json faults[] = {
        {{"kind", "missing-member"}, {"member", "server_time_in_millis"}},
        {{"kind", "wrong-kind"}, {"member", "server_time_in_millis"}},
        {{"kind", "not-json"}},
        {{"kind", "status"}, {"status", 500}},
        // Far beyond what a configuration answer holds: cut off at the gateway's own limit.
        {{"kind", "huge"}, {"bytes", 15'000'000}},
    };
    Control("POST", "server-time", {{"millis", 1'780'000'000'000}});
    RunToEnd(host_, DependencyManager::Resolve<SynchronizeServerClock>()->Execute());
    const auto clock = DependencyManager::Resolve<ServerClockService>();
    // After one good synchronisation the server's time becomes 5 ms. If a faulty answer were
    // applied all the same, the clock would drop to about that value and fail the last check in
    // the loop.
    Control("POST", "server-time", {{"millis", 5}});
    // Taken by copy, because the method and path are added to each fault and the array is const.
    for (auto fault : faults) {
        reports_.clear();
        fault["method"] = "GET";
        fault["path"] = "/user/config";
        Fault(fault);
        const auto done =
            RunToEnd(host_, DependencyManager::Resolve<SynchronizeServerClock>()->Execute());
        EXPECT_TRUE(done.Completed) << fault.dump();
        // The failure does not reach the subscriber as an error: the stream completes without a
        // value, and exactly one report tells of it.
        EXPECT_TRUE(done.Values.empty()) << fault.dump();
        ASSERT_EQ(reports_.size(), 1u) << fault.dump();
        EXPECT_EQ(reports_[0].Type, Errors::ExceptionType::Http);
        EXPECT_TRUE(reports_[0].Popup);
        EXPECT_GT(clock->NowInServerTimeMillis(), 1'000'000'000'000) << fault.dump();
    }
}

}  // namespace
}  // namespace Norvale::Application::Testing
