/*
 * Tests the time-based operators against a virtual clock, so that delays of up to seconds pass
 * without waiting. A recorder given the clock prefixes its events with the virtual milliseconds,
 * as in "300:0" for value 0 at 300 ms. Queued work runs when a test advances or starts the clock,
 * which lets the tests check the moment just before a deadline as well as the deadline itself.
 */
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Rx.h"
#include "testing/TestRecorder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using Reactive::Testing::Events;
using Reactive::Testing::Recorder;

class TimeOperators : public ::testing::Test {
  protected:
    std::shared_ptr<Reactive::VirtualTimeScheduler> clock =
        std::make_shared<Reactive::VirtualTimeScheduler>();
    std::shared_ptr<Reactive::Subject<int>> subject = std::make_shared<Reactive::Subject<int>>();

    // Takes an absolute time since the clock's start, not a step, and moves the clock before
    // publishing so that the value is stamped with that time.
    void At(Reactive::Duration time, int value) {
        clock->AdvanceTo(Reactive::TimePoint{} + time);
        subject->OnNext(value);
    }
};

TEST_F(TimeOperators, TimerFiresOnceAtItsDueTime) {
    Recorder<int64_t> r(Reactive::Timer(300ms, clock), clock);
    // One millisecond short of the due time nothing may fire; the next step lands exactly on 300,
    // which counts as due.
    clock->AdvanceBy(299ms);
    EXPECT_TRUE(r.events().empty());
    clock->AdvanceBy(1ms);
    EXPECT_EQ(r.events(), (Events{"300:0", "300:done"}));
}

TEST_F(TimeOperators, PeriodicTimerKeepsItsCadenceAndStopsOnDispose) {
    Recorder<int64_t> r(Reactive::Timer(50ms, 100ms, clock), clock);
    // Ticks fall at 50, 150 and 250; the next would be at 350, beyond the 260 reached here.
    clock->AdvanceBy(260ms);
    EXPECT_EQ(r.events(), (Events{"50:0", "150:1", "250:2"}));
    r.Dispose();
    clock->AdvanceBy(1s);
    EXPECT_EQ(r.events().size(), 3u);
    // An empty queue shows that the disposed timer did not arm another tick.
    EXPECT_EQ(clock->PendingCount(), 0u);
}

// A window opens with the value let through, not on a fixed grid: 1 blocks until 1000, 3 at 1200
// blocks until 2200. So 4 at 2100 is dropped, and 5 passes because the window's end is already
// outside it.
TEST_F(TimeOperators, ThrottleFirstLetsTheFirstOfEachWindowThrough) {
    Recorder<int> r(subject->AsObservable().ThrottleFirst(1s, clock), clock);
    At(0ms, 1);
    At(400ms, 2);
    At(1200ms, 3);
    At(2100ms, 4);
    At(2200ms, 5);
    EXPECT_EQ(r.events(), (Events{"0:1", "1200:3", "2200:5"}));
}

TEST_F(TimeOperators, DelayShiftsValuesAndCompletionButNotErrors) {
    Recorder<int> r(subject->AsObservable().Delay(100ms, clock), clock);
    At(0ms, 1);
    At(30ms, 2);
    subject->OnCompleted();
    clock->AdvanceBy(200ms);
    EXPECT_EQ(r.events(), (Events{"100:1", "130:2", "130:done"}));

    auto failing = std::make_shared<Reactive::Subject<int>>();
    Recorder<int> e(failing->AsObservable().Delay(100ms, clock), clock);
    failing->OnNext(1);
    // The clock stands at 230 here. The error passes at once and overtakes value 1, which was due
    // at 330 and is never delivered.
    failing->OnError(std::make_exception_ptr(std::runtime_error("now")));
    clock->AdvanceBy(200ms);
    EXPECT_EQ(e.events(), (Events{"230:error:now"}));
}

TEST_F(TimeOperators, TimeoutRestartsWithEachValueAndFailsWhenSilent) {
    Recorder<int> r(subject->AsObservable().Timeout(100ms, clock), clock);
    At(50ms, 1);
    At(140ms, 2);
    // The deadline moves with the values: 100 at first, then 150, then 240. This step stops at
    // 239.
    clock->AdvanceBy(99ms);
    EXPECT_EQ(r.events(), (Events{"50:1", "140:2"}));
    clock->AdvanceBy(1ms);
    EXPECT_EQ(r.events(), (Events{"50:1", "140:2", "240:error:The operation has timed out."}));
    // Timing out must also drop the subscription to the source, which itself never ended.
    EXPECT_FALSE(subject->HasObservers());
}

TEST_F(TimeOperators, TimeoutDoesNotFireAfterCompletion) {
    Recorder<int> r(Reactive::Return(1).Timeout(100ms, clock), clock);
    clock->AdvanceBy(1s);
    EXPECT_EQ(r.events(), (Events{"0:1", "0:done"}));
}

TEST_F(TimeOperators, ObserveOnDeliversInOrderOnTheScheduler) {
    Recorder<int> r(Reactive::Range(1, 3).ObserveOn(clock), clock);
    EXPECT_TRUE(r.events().empty());
    // Advancing by zero runs what is already due without moving time, so the stamps stay at 0.
    clock->AdvanceBy(0ms);
    EXPECT_EQ(r.events(), (Events{"0:1", "0:2", "0:3", "0:done"}));
}

TEST_F(TimeOperators, SubscribeOnSubscribesOnTheSchedulerAndCanBeCancelled) {
    int subscriptions = 0;
    auto counted = Reactive::Defer([&] {
        ++subscriptions;
        return Reactive::Return(1);
    });
    Recorder<int> r(counted.SubscribeOn(clock), clock);
    EXPECT_EQ(subscriptions, 0);
    clock->AdvanceBy(0ms);
    EXPECT_EQ(subscriptions, 1);

    Recorder<int> cancelled(counted.SubscribeOn(clock), clock);
    // Disposed while the subscription is still queued, so the factory must not run and the count
    // stays at 1.
    cancelled.Dispose();
    clock->AdvanceBy(0ms);
    EXPECT_EQ(subscriptions, 1);
}

// As when the scheduled subscription runs on another thread before Schedule has returned.
TEST_F(TimeOperators, SubscribeOnKeepsASubscriptionThatRanBeforeTheScheduleReturned) {
    // The immediate scheduler subscribes to the subject inside Schedule, before its handle is
    // returned. Storing that handle afterwards must not displace the real subscription: value 1
    // has to arrive, and Dispose has to reach the subject so that 2 does not.
    Recorder<int> r(subject->AsObservable().SubscribeOn(Reactive::Schedulers::Immediate()), clock);
    subject->OnNext(1);
    EXPECT_EQ(r.events(), (Events{"0:1"}));
    r.Dispose();
    subject->OnNext(2);
    EXPECT_EQ(r.events(), (Events{"0:1"}));
}

TEST(ThreadedOperators, StartRunsOnTheGivenSchedulerAndReportsErrors) {
    auto clock = std::make_shared<Reactive::VirtualTimeScheduler>();
    Recorder<int> ok(Reactive::Start([] { return 5; }, clock));
    // The function returns nothing, so the stream carries Unit; as it throws, the error arrives
    // alone, with no value or completion.
    Recorder<Reactive::Unit> failed(
        Reactive::Start([] { throw System::InvalidOperationException("nope"); }, clock));
    clock->Start();
    EXPECT_EQ(ok.events(), (Events{"5", "done"}));
    EXPECT_EQ(failed.events(), (Events{"error:nope"}));
}

}  // namespace
