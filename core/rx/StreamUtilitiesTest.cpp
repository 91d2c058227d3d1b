/*
 * Exercises the stream helpers, frame-time streams, numeric operators and disposer by running
 * small sources and comparing what comes out. Sources such as Floats and Range finish inside
 * Subscribe, so results can be checked straight away. The frame-time tests instead advance a
 * ScopedFrameLoop by hand, which makes the order of subscribing, running frames and disposing part
 * of what is checked.
 */
#include "core/rx/Disposer.h"
#include "core/rx/ObservableEx.h"
#include "core/rx/RxMath.h"
#include "core/rx/TimeFactory.h"
#include "host/loop/ScopedFrameLoop.h"
#include "testing/TestRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using namespace Norvale::Utilities::Rx;
using Norvale::Host::ScopedFrameLoop;
using Reactive::Testing::Events;
using Reactive::Testing::Recorder;

// Delivers all values and then completion during Subscribe. The lambda holds its own copy of the
// vector, since it runs after this function has returned.
Reactive::Observable<float> Floats(std::vector<float> values) {
    return Reactive::Create<float>([values](const Reactive::ObserverPtr<float>& observer) {
        for (float v : values) observer->OnNext(v);
        observer->OnCompleted();
    });
}

// Suits only streams that deliver within Subscribe; a value arriving later would miss the returned
// vector.
std::vector<float> Collect(const Reactive::Observable<float>& stream) {
    std::vector<float> values;
    auto handle = stream.Subscribe([&](float v) { values.push_back(v); });
    return values;
}

TEST(ObservableEx, ToColdRunsTheSourceOnceAndReplaysEverythingToLateSubscribers) {
    int subscriptions = 0;
    auto source = Reactive::Defer([&] {
        ++subscriptions;
        return Reactive::Range(1, 2);
    });
    auto cold = source | ObservableEx::ToCold();
    // Piping into ToCold has already subscribed, before any recorder exists; the recorders below
    // read the replay and leave the count at 1.
    EXPECT_EQ(subscriptions, 1);
    Recorder<int> late(cold);
    Recorder<int> later(cold);
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(late.events(), (Events{"1", "2", "done"}));
    EXPECT_EQ(later.events(), (Events{"1", "2", "done"}));

    // The error was raised before the recorder subscribed, so it has to be replayed as well.
    Recorder<int> failed(Reactive::Throw<int>(std::runtime_error("kept")) | ObservableEx::ToCold());
    EXPECT_EQ(failed.events(), (Events{"error:kept"}));
}

TEST(ObservableEx, ToHotSharesOneSubscriptionAndRestartsAfterTheLastLeaves) {
    int subscriptions = 0;
    auto subject = std::make_shared<Reactive::Subject<int>>();
    auto hot = Reactive::Defer([&] {
                   ++subscriptions;
                   return subject->AsObservable();
               }) |
               ObservableEx::ToHot();
    auto a = hot.Subscribe([](int) {});
    auto b = hot.Subscribe([](int) {});
    EXPECT_EQ(subscriptions, 1);
    // The subject does not complete in this test, so it takes these two calls to drop the listener
    // count to zero and make c open a second source subscription.
    a->Dispose();
    b->Dispose();
    auto c = hot.Subscribe([](int) {});
    EXPECT_EQ(subscriptions, 2);
    c->Dispose();
}

TEST(ObservableEx, ToConnectableHotStartsOnConnect) {
    auto hot = Reactive::Range(1, 2) | ObservableEx::ToConnectableHot();
    // The recorder must attach before Connect: Range delivers during Connect and nothing is
    // replayed.
    Recorder<int> r(hot.AsObservable());
    EXPECT_TRUE(r.events().empty());
    hot.Connect();
    EXPECT_EQ(r.events(), (Events{"1", "2", "done"}));
}

TEST(ObservableEx, SubscribeToCompletionIgnoresValuesAndRethrowsErrors) {
    int completions = 0;
    auto handle =
        Reactive::Range(1, 3) | ObservableEx::SubscribeToCompletion([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    // The error leaves through the pipe expression itself, because Throw delivers it while
    // subscribing; the completion handler stays at one run.
    EXPECT_THROW(Reactive::Throw<int>(std::runtime_error("x")) |
                     ObservableEx::SubscribeToCompletion([&] { ++completions; }),
                 std::runtime_error);
    EXPECT_EQ(completions, 1);
}

TEST(ObservableEx, ComposeAndTupleDoPassValuesThrough) {
    auto doubled =
        Reactive::Range(1, 2) | ObservableEx::Compose([](const Reactive::Observable<int>& s) {
            return s.Select([](int x) { return x * 2; });
        });
    Recorder<int> r(doubled);
    EXPECT_EQ(r.events(), (Events{"2", "4", "done"}));

    std::string seen;
    auto pairs = Reactive::Return(MakeNorvTuple(1, std::string("a")));
    // Do runs ahead of the subscriber, which fixes the order: "1a" from the action, then "!".
    auto handle = (pairs | ObservableEx::Do([&](int n, const std::string& s) {
                       seen += std::to_string(n) + s;
                   })).Subscribe([&](const auto&) { seen += "!"; });
    EXPECT_EQ(seen, "1a!");

    int sum = 0;
    auto quad = (Reactive::Return(MakeNorvTuple(1, 2, 3, 4)) |
                 ObservableEx::Do([&](int a, int b, int c, int d) {
                     sum = a + b + c + d;
                 })).Subscribe([](const auto&) {});
    EXPECT_EQ(sum, 10);
}

TEST(TimeFactory, TimelineGivesEachSubscriberItsOwnFrameDeltas) {
    ScopedFrameLoop host;
    std::vector<float> first;
    std::vector<float> second;
    auto a = TimeFactory::Timeline().Subscribe([&](float d) { first.push_back(d); });
    host->RunFrames(1, 100ms);
    // This subscriber joins after the 100 ms frame and the first leaves before the 50 ms one, so
    // only the 250 ms frame appears in both lists.
    auto b = TimeFactory::Timeline().Subscribe([&](float d) { second.push_back(d); });
    host->RunFrames(1, 250ms);
    a->Dispose();
    host->RunFrames(1, 50ms);
    EXPECT_EQ(first, (std::vector<float>{0.1f, 0.25f}));
    EXPECT_EQ(second, (std::vector<float>{0.25f, 0.05f}));
}

struct TimerCase {
    Reactive::Duration frame;
    Events expected;
    // Counted from 1, as in the test's loop; the test starts from -1, which would remain if
    // completion never came.
    int completedOnFrame;
};

class TimeFactoryTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimeFactoryTimer, RunsUntilTheSumOfDeltasReachesTheTime) {
    ScopedFrameLoop host;
    Events events;
    int frame = 0;
    int completedOn = -1;
    auto handle = TimeFactory::Timer(0.5f).Subscribe(
        [&](const NorvTuple<float, float>& t) { events.push_back(t.ToString()); },
        [](std::exception_ptr) {}, [&] { completedOn = frame; });
    // Drives the outer frame variable that the completion handler reads. It runs to 5, past both
    // expected ends, so extra values after completion would show up.
    for (frame = 1; frame <= 5; ++frame) host->RunFrames(1, GetParam().frame);
    EXPECT_EQ(events, GetParam().expected);
    EXPECT_EQ(completedOn, GetParam().completedOnFrame);
}

// With 200 ms frames the sums are 0.2, 0.4 and 0.6, so the third frame passes 0.5 and completes
// without a value of its own. With 250 ms the second sum is exactly 0.5, and reaching the time is
// enough.
INSTANTIATE_TEST_SUITE_P(
    Deltas, TimeFactoryTimer,
    ::testing::Values(TimerCase{200ms, {"(0, 0.5)", "(0.2, 0.5)", "(0.4, 0.5)"}, 3},
                      TimerCase{250ms, {"(0, 0.5)", "(0.25, 0.5)"}, 2}));

TEST(TimeFactory, TimerOfZeroOrLessCompletesAtOnce) {
    ScopedFrameLoop host;
    for (float time : {0.0f, -1.0f}) {
        Recorder<std::string> r(
            TimeFactory::Timer(time).Select([](const auto& t) { return t.ToString(); }));
        // Not even the starting (0, time) pair is delivered.
        EXPECT_EQ(r.events(), (Events{"done"}));
    }
}

TEST(TimeFactory, AccumTimelineAddsUpFrameDeltas) {
    ScopedFrameLoop host;
    Events events;
    auto handle = TimeFactory::AccumTimeline().Subscribe(
        [&](const NorvTuple<float, float>& t) { events.push_back(t.ToString()); });
    host->RunFrames(2, 250ms);
    EXPECT_EQ(events, (Events{"(0.25, 0.25)", "(0.25, 0.5)"}));
}

TEST(RxMath, DerivativesAndIntegralsOfChanges) {
    // Changes 2 and 3 divided by 0.5 give 4 and 6; multiplied by 0.5 they are 1 and 1.5, which sum
    // to 1 and then 2.5.
    EXPECT_EQ(Collect(RxMath::DeriveWithDelta(Floats({1, 3, 6}), 0.5f)),
              (std::vector<float>{4, 6}));
    EXPECT_EQ(Collect(RxMath::IntegrateWithDelta(Floats({1, 3, 6}), 0.5f)),
              (std::vector<float>{1, 2.5f}));
    // The second time step is 1 - 1 = 0, so 2 / 0 must come through as infinity.
    const auto derived = Collect(RxMath::Derive(Floats({0, 2, 4}), Floats({0, 1, 1})));
    ASSERT_EQ(derived.size(), 2u);
    EXPECT_EQ(derived[0], 2.0f);
    EXPECT_EQ(derived[1], std::numeric_limits<float>::infinity());
    EXPECT_EQ(Collect(RxMath::Integrate(Floats({0, 2, 5}), Floats({0, 1, 3}))),
              (std::vector<float>{2, 8}));
    // The first step value is skipped: differences pair with steps 2 and 4.
    EXPECT_EQ(Collect(RxMath::DeriveWithDeltas(Floats({0, 2, 6}), Floats({100, 2, 4}))),
              (std::vector<float>{1, 1}));
    EXPECT_EQ(Collect(RxMath::IntegrateWithDeltas(Floats({0, 2, 6}), Floats({100, 2, 4}))),
              (std::vector<float>{4, 20}));
}

TEST(RxMath, FrameDeltaVariantsReadTheDeltaWhenTheValueArrives) {
    ScopedFrameLoop host;
    auto xs = std::make_shared<Reactive::Subject<float>>();
    std::vector<float> derived;
    std::vector<float> integrated;
    auto d = RxMath::DeriveWithVantaDelta(xs->AsObservable()).Subscribe([&](float v) {
        derived.push_back(v);
    });
    auto i = RxMath::IntegrateWithVantaDelta(xs->AsObservable()).Subscribe([&](float v) {
        integrated.push_back(v);
    });
    host->RunFrames(1, 500ms);
    // Yields nothing, having no predecessor. The next value changes by 1 at delta 0.5, giving 2
    // and 0.5; the last changes by 2 at delta 0.25, giving 8 and 0.5 + 0.5 = 1.
    xs->OnNext(1);
    xs->OnNext(2);
    host->RunFrames(1, 250ms);
    xs->OnNext(4);
    EXPECT_EQ(derived, (std::vector<float>{2, 8}));
    EXPECT_EQ(integrated, (std::vector<float>{0.5f, 1.0f}));
}

TEST(Disposer, DisposesInOrderSkippingNullsThenEmpties) {
    std::vector<int> order;
    auto disposer = Disposer::Create();
    disposer->Add(Reactive::Disposable::Create([&] { order.push_back(1); }))
        .Add(nullptr)
        .Add(Reactive::Disposable::Create([&] { order.push_back(2); }));
    disposer->Dispose();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(disposer->Count(), 0u);
    // The disposer accepts new items after Dispose; 1 and 2 do not run again because the list was
    // emptied.
    disposer->Add(Reactive::Disposable::Create([&] { order.push_back(3); }));
    disposer->Dispose();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Disposer, AFailingItemStopsTheWalkAndKeepsTheList) {
    bool secondDisposed = false;
    auto disposer = Disposer::Create();
    disposer->Add(Reactive::Disposable::Create([] { throw std::runtime_error("dispose failed"); }))
        .Add(Reactive::Disposable::Create([&] { secondDisposed = true; }));
    // The exception escapes before the list is cleared, so the count still includes the item that
    // threw.
    EXPECT_THROW(disposer->Dispose(), std::runtime_error);
    EXPECT_FALSE(secondDisposed);
    EXPECT_EQ(disposer->Count(), 2u);
}

}  // namespace
