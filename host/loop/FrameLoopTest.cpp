/*
 * Checks the frame loop from outside: phase order, frame time, hooks, error reporting, hand-over
 * between threads and pacing. Most tests step a virtual clock through ScopedFrameLoop, so elapsed
 * time and frame counts are exact and a frame happens only when asked for. The tests of the real
 * loop call Run on the test's own thread and need a hook or posted work to call RequestStop, or
 * Run would not return. Results are written to locals captured by reference, mostly from the main
 * thread, and read after stepping or Run ends.
 */
#include "host/loop/FrameLoop.h"
#include "host/loop/Reactor.h"
#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Rx.h"

#include <boost/asio/steady_timer.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Norvale::Host::ScopedFrameLoop;

// A thread-pool job may still hold the main-thread scheduler when the loop is gone, as a reply
// that comes after its test ended does: posting from another thread then reaches nothing, and
// work that holds the scheduler itself, as an observer hopping to the main thread does, is let go
// rather than kept by the scheduler it holds.
TEST(FrameLoop, ASchedulerThatOutlivesItsLoopLetsGoOfWhatOtherThreadsHandIt) {
    std::weak_ptr<Reactive::IScheduler> left;
    {
        // The inner block destroys the loop, leaving this as the test's own strong reference to
        // the scheduler.
        Reactive::SchedulerPtr scheduler;
        {
            const auto loop = Norvale::Host::FrameLoop::CreateVirtual();
            scheduler = loop->MainThreadScheduler();
        }
        left = scheduler;
        bool ran = false;
        std::thread other([&] {
            // Each action captures the scheduler by value. If the scheduler kept either one, the
            // two would own each other and the weak pointer below would never expire. The first
            // call takes the queue path, the second the timer path, so both refusals are covered.
            scheduler->Schedule([&ran, scheduler] { ran = true; });
            scheduler->Schedule([&ran, scheduler] { ran = true; }, 5s);
        });
        other.join();
        // Nothing was kept to run: a queue run now finds none of it.
        const auto queue = std::dynamic_pointer_cast<Norvale::Host::MainThreadScheduler>(scheduler);
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->QueuedCount(), 0u);
        EXPECT_EQ(queue->TimerCount(), 0u);
        queue->RunQueue();
        EXPECT_FALSE(ran);
    }
    // Both strong references held by the test ended with the block, so expiry shows that no action
    // still holds a copy.
    EXPECT_TRUE(left.expired());
}

TEST(FrameLoop, RunsPhasesInOrderEveryFrame) {
    ScopedFrameLoop host;
    std::vector<std::string> log;
    // Hooks are added in the reverse of their phase order, so the expected log can only come from
    // the phases and not from the order of registration.
    auto end = host->AddEndOfFrameHook([&] { log.push_back("end"); });
    auto timeline = host->AddTimelineHook([&] { log.push_back("timeline"); });
    auto update = host->AddUpdateHook([&] { log.push_back("update"); });
    host->Post([&] { log.push_back("queue"); });
    auto timer = host->MainThreadScheduler()->Schedule([&] { log.push_back("timer"); }, 10ms);

    // The timer was scheduled at 0 ms for 10 ms, so the frame's reading reaches it exactly, and a
    // timer due at the reading itself counts as due.
    host->RunFrames(1, 10ms);
    EXPECT_EQ(log, (std::vector<std::string>{"queue", "timer", "update", "timeline", "end"}));
}

TEST(FrameLoop, FrameTimeFollowsTheVirtualClockAndTimeScale) {
    ScopedFrameLoop host;
    auto& time = host->Time();
    host->RunFrames(2, 250ms);
    EXPECT_EQ(time.FrameCount(), 2);
    // The delta is that of the last frame alone, while the real time below is the sum of both: 250
    // ms + 250 ms.
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 0.5);

    time.SetTimeScale(2.0f);
    host->RunFrames(1, 100ms);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);

    time.SetTimeScale(0.0f);
    host->RunFrames(1, 100ms);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    // Scaled time adds up frame by frame: 0.25 + 0.25 at scale 1, 0.1 × 2 at scale 2, then nothing
    // at scale 0. The tolerance is there because the deltas are floats summed into a double.
    EXPECT_NEAR(time.Time(), 0.7, 1e-6);
}

TEST(FrameLoop, AdvanceTimeStepsAtTheTargetRateAndLandsExactly) {
    ScopedFrameLoop host;
    host->Time().SetTargetFrameRate(10);
    host->AdvanceTime(250ms);
    EXPECT_EQ(host->Time().FrameCount(), 3);  // 100 ms, 100 ms, 50 ms
    EXPECT_DOUBLE_EQ(host->Time().RealtimeSinceStartup(), 0.25);
    // The last frame's delta is the shortened 50 ms step, not the 100 ms of the target rate.
    EXPECT_FLOAT_EQ(host->Time().DeltaTime(), 0.05f);
}

TEST(FrameLoop, HooksAddedOrRemovedDuringAFrameTakeEffectSafely) {
    ScopedFrameLoop host;
    int added = 0;
    int self = 0;
    Reactive::DisposablePtr selfHandle;
    Reactive::DisposablePtr addedHandle;
    // Covers removal and addition from inside a running hook. The list keeps the entry alive until
    // the hook returns, so the closure can go on using its captures after Dispose.
    selfHandle = host->AddUpdateHook([&] {
        ++self;
        selfHandle->Dispose();  // removing itself while it runs
        addedHandle = host->AddUpdateHook([&] { ++added; });
    });
    host->RunFrames(1, 10ms);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 0);  // added during the frame: first runs in the next one
    host->RunFrames(2, 10ms);
    EXPECT_EQ(self, 1);
    // The new hook ran in each of the two later frames, and the removed one in neither.
    EXPECT_EQ(added, 2);
}

// Each queue item and hook is guarded on its own, so the second hook still runs after the first
// has thrown. The errors come in phase order: the queue runs before the update hooks, though the
// failing hook was added first.
TEST(FrameLoop, AnEscapingExceptionIsReportedAndTheFrameGoesOn) {
    ScopedFrameLoop host;
    int later = 0;
    auto failing = host->AddUpdateHook([] { throw std::runtime_error("hook failed"); });
    auto after = host->AddUpdateHook([&] { ++later; });
    host->Post([] { throw System::InvalidOperationException("queued failed"); });
    host->RunFrames(1, 10ms);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(
        host.UnhandledErrors(),
        (std::vector<std::string>{"exception System::InvalidOperationException: queued failed",
                                  "exception std::runtime_error: hook failed"}));
}

TEST(FrameLoop, StreamErrorWithoutHandlerReachesTheSink) {
    ScopedFrameLoop host;
    // Subscribed with a value handler only, so the error thrown in Select has no handler of its
    // own and ends up among the host's unhandled errors.
    auto handle = Reactive::Timer(100ms)
                      .Select([](int64_t) -> int { throw std::runtime_error("no handler"); })
                      .Subscribe([](int) {});
    host->RunFrames(1, 100ms);
    EXPECT_EQ(host.UnhandledErrors(),
              (std::vector<std::string>{"exception std::runtime_error: no handler"}));
}

TEST(FrameLoop, PostsFromManyThreadsArriveOnceInOrderPerThread) {
    ScopedFrameLoop host;
    constexpr int threads = 8;
    constexpr int perThread = 2000;
    // Needs no lock: the posting threads only queue closures, and the vectors are changed when the
    // main thread runs them.
    std::vector<std::vector<int>> received(threads);
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                host->Post([&received, t, i] { received[t].push_back(i); });
            }
        });
    }
    for (auto& poster : posters) poster.join();
    // One frame is enough for all 16,000 items (8 × 2000), because a queue run takes everything
    // queued before it began.
    host->RunFrames(1, 1ms);
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(received[t].size(), static_cast<std::size_t>(perThread));
        // Order is promised only within one thread; items of different threads may interleave in
        // the queue, which is why each thread has its own vector.
        for (int i = 0; i < perThread; ++i) ASSERT_EQ(received[t][i], i);
    }
}

TEST(FrameLoop, ObserveOnMainThreadHopsFromThePool) {
    ScopedFrameLoop host;
    std::thread::id deliveredOn;
    int value = 0;
    bool done = false;
    auto handle = Reactive::Start([] { return 41; })
                      .Select([](int x) { return x + 1; })
                      .ObserveOn(Reactive::Schedulers::MainThread())
                      .Subscribe(
                          [&](int x) {
                              value = x;
                              deliveredOn = std::this_thread::get_id();
                          },
                          [](std::exception_ptr) {}, [&] { done = true; });
    // The pool works in real time; frames are stepped until its result has been queued.
    for (int i = 0; i < 2000 && !done; ++i) {
        host->RunFrames(1, 1ms);
        if (!done) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 42);
    // The work starts on the pool, but ObserveOn brings the value to the thread that steps the
    // frames, which is this one.
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST(FrameLoop, EveryUpdateTicksFromTheNextFrameUntilDisposed) {
    ScopedFrameLoop host;
    std::vector<int64_t> ticks;
    auto handle = Reactive::EveryUpdate().Subscribe([&](int64_t n) { ticks.push_back(n); });
    EXPECT_TRUE(ticks.empty());
    host->RunFrames(3, 10ms);
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2}));
    // Disposing between frames stops the ticks at once: the two frames that follow add nothing to
    // the three already seen.
    handle->Dispose();
    host->RunFrames(2, 10ms);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(FrameLoop, TakeEndsThePerFrameHook) {
    ScopedFrameLoop host;
    int count = 0;
    bool done = false;
    auto handle = Reactive::EveryUpdate().Take(2).Subscribe(
        [&](int64_t) { ++count; }, [](std::exception_ptr) {}, [&] { done = true; });
    // Runs more frames than Take allows, so a hook that outlived completion would push the count
    // past two.
    host->RunFrames(5, 10ms);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(done);
}

TEST(FrameLoop, FrameRoutineStepsOncePerFrameAndCleansUpOnDispose) {
    ScopedFrameLoop host;
    int steps = 0;
    // A factory, so each subscription gets a routine with its own n starting at 0, while steps is
    // shared and counts all calls.
    auto routine = [&steps] {
        return Reactive::FrameRoutine<std::string>(
            [&steps, n = 0]() mutable -> std::optional<std::string> {
                ++steps;
                if (++n < 3) return std::nullopt;
                return "done after " + std::to_string(n);
            });
    };
    std::vector<std::string> got;
    auto handle = Reactive::FromFrameRoutine(routine).Subscribe(
        [&](const std::string& s) { got.push_back(s); }, [](std::exception_ptr) {},
        [&] { got.push_back("completed"); });
    EXPECT_EQ(steps, 1);  // the first step runs on subscription
    host->RunFrames(5, 10ms);
    // One step on subscription and one in each of the first two frames: the third returns a value,
    // which ends the routine, so the other three frames add no steps.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(got, (std::vector<std::string>{"done after 3", "completed"}));

    // The routine's captures are its clean-up: they go when the subscription is disposed.
    struct Guard {
        explicit Guard(int* destroyed) : destroyed_(destroyed) {}
        ~Guard() { ++*destroyed_; }
        int* destroyed_;
    };
    int destroyed = 0;
    int endlessSteps = 0;
    auto endless =
        Reactive::FromFrameRoutine([&] {
            // The factory's own pointer goes when it returns, leaving the routine's capture to
            // keep the guard alive.
            auto guard = std::make_shared<Guard>(&destroyed);
            return Reactive::FrameRoutine<int>([guard, &endlessSteps]() -> std::optional<int> {
                ++endlessSteps;
                return std::nullopt;
            });
        }).Subscribe([](int) {});
    host->RunFrames(2, 10ms);
    // One step on subscription plus one for each of two frames.
    EXPECT_EQ(endlessSteps, 3);
    EXPECT_EQ(destroyed, 0);
    endless->Dispose();
    // The guard goes during Dispose itself, without waiting for another frame.
    EXPECT_EQ(destroyed, 1);
    host->RunFrames(1, 10ms);
    EXPECT_EQ(endlessSteps, 3);
}

TEST(FrameLoop, FrameRoutineAskedFromAnotherThreadStartsOnTheMainThread) {
    ScopedFrameLoop host;
    std::thread::id startedOn;
    Reactive::DisposablePtr handle;
    std::thread other([&] {
        handle = Reactive::FromFrameRoutine([&] {
                     return Reactive::FrameRoutine<int>([&]() -> std::optional<int> {
                         startedOn = std::this_thread::get_id();
                         return 1;
                     });
                 }).Subscribe([](int) {});
    });
    // Joined before the frame runs, so the subscription is complete and the handle can be used
    // from this thread.
    other.join();
    host->RunFrames(1, 10ms);
    EXPECT_EQ(startedOn, std::this_thread::get_id());
}

TEST(FrameLoop, RealLoopRunsPacedFramesUntilAskedToStop) {
    auto loop = Norvale::Host::FrameLoop::CreateReal();
    loop->Time().SetTargetFrameRate(1000);
    int frames = 0;
    // The stop comes from inside the fifth frame, which still finishes its phases; Run then
    // returns without a sixth. At 1000 frames a second the pacing step is 1 ms.
    auto hook = loop->AddUpdateHook([&] {
        if (++frames == 5) loop->RequestStop();
    });
    loop->Run();
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(loop->Time().FrameCount(), 5);
    EXPECT_GT(loop->Time().RealtimeSinceStartup(), 0.0);
}

// At one frame a second, the second frame is far off: what runs before it ran between frames,
// woken on the reactor rather than left for the next frame.
TEST(FrameLoop, RealLoopRunsWhatAnotherThreadPostsOrASocketBringsBetweenFrames) {
    for (const bool fromThread : {true, false}) {
        SCOPED_TRACE(fromThread ? "posted from another thread" : "a timer of the reactor");
        auto loop = Norvale::Host::FrameLoop::CreateReal();
        loop->Time().SetTargetFrameRate(1);
        std::thread poster;
        // Declared after the loop so that it is destroyed first: the timer uses the I/O context of
        // the loop's reactor.
        boost::asio::steady_timer timer(loop->Reactor().Io());
        std::int64_t ranInFrame = -1;
        std::thread::id ranOn;
        const auto arrive = [&] {
            ranInFrame = loop->Time().FrameCount();
            ranOn = std::this_thread::get_id();
            loop->RequestStop();
        };
        auto hook = loop->AddUpdateHook([&] {
            // Only the first frame starts the work. Assigning to a std::thread that is still
            // joinable would end the program.
            if (loop->Time().FrameCount() != 1) return;
            if (fromThread) {
                poster = std::thread([&] { loop->Post(arrive); });
            } else {
                timer.expires_after(1ms);
                timer.async_wait([&](boost::system::error_code) { arrive(); });
            }
        });
        loop->Run();
        // Run may return while the posting thread is still finishing, and destroying a joinable
        // std::thread would also end the program. In the timer case no thread was started.
        if (poster.joinable()) poster.join();
        // The work saw frame count 1 and no second frame began, so it ran before the next
        // deadline, a second away.
        EXPECT_EQ(ranInFrame, 1);
        EXPECT_EQ(loop->Time().FrameCount(), 1);
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
}

// The queue runs after each frame too, but what it queues itself waits: no wake comes from the
// main thread, so an item that queues itself again runs twice a frame, not in a spin.
TEST(FrameLoop, RealLoopDoesNotSpinOnWorkThatQueuesItself) {
    auto loop = Norvale::Host::FrameLoop::CreateReal();
    loop->Time().SetTargetFrameRate(200);
    int runs = 0;
    // Captures itself and the loop by reference, so the copy left in the queue at the end owns
    // neither and goes when the loop is destroyed.
    std::function<void()> again = [&] {
        ++runs;
        loop->Post(again);
    };
    loop->Post(again);
    auto hook = loop->AddUpdateHook([&] {
        if (loop->Time().FrameCount() == 10) loop->RequestStop();
    });
    loop->Run();
    EXPECT_GE(runs, 10);
    // Each frame runs the queue once as a phase and once right after, and each run takes only the
    // one item waiting: 2 × 10 at most over ten frames.
    EXPECT_LE(runs, 2 * 10);
}

TEST(FrameLoop, SteppingARealLoopIsRefused) {
    auto loop = Norvale::Host::FrameLoop::CreateReal();
    // The refusal comes before the clock is moved or any frame is run.
    EXPECT_THROW(loop->RunFrames(1, 10ms), System::InvalidOperationException);
}

TEST(FrameLoop, TimersFireInTheFirstFrameThatReachesThem) {
    ScopedFrameLoop host;
    std::vector<int64_t> fired;
    auto handle = Reactive::Interval(100ms).Subscribe([&](int64_t n) { fired.push_back(n); });
    host->RunFrames(3, 40ms);  // 40, 80, 120
    EXPECT_EQ(fired, (std::vector<int64_t>{0}));
    host->RunFrames(2, 40ms);  // 160, 200
    // The second tick fires at 200 ms although the first fired late, at 120 ms: due times follow
    // the 100 ms grid. Counted from the late firing, the next would be due at 220 ms.
    EXPECT_EQ(fired, (std::vector<int64_t>{0, 1}));
}

}  // namespace
