/*
 * Checks the delivery contract of streams by subscribing to small sources and comparing what
 * arrives with an exact list. Range, Create, Return and Throw deliver inside Subscribe, so their
 * events are complete as soon as a Recorder is constructed. Subjects and the virtual clock are
 * driven by hand after subscribing, which lets a test look at the list between steps.
 */
#include "platform_if/rx/Rx.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Records every notification of one subscription as text, for exact comparison.
template <class T>
struct Recorder {
    std::vector<std::string> events;
    Reactive::DisposablePtr handle;

    // The callbacks hold a raw `this`, so a recorder must stay at its address while its
    // subscription can still deliver. A synchronous source fills `events` before `handle` is
    // assigned.
    explicit Recorder(const Reactive::Observable<T>& source) {
        handle =
            source.Subscribe([this](const T& value) { events.push_back(std::to_string(value)); },
                             [this](std::exception_ptr error) {
                                 try {
                                     // An exception_ptr cannot be read directly, so it is rethrown
                                     // to reach what(). An error not derived from std::exception
                                     // would leave this handler unrecorded.
                                     std::rethrow_exception(error);
                                 } catch (const std::exception& e) {
                                     events.push_back(std::string("error:") + e.what());
                                 }
                             },
                             [this] { events.push_back("done"); });
    }
};

using Events = std::vector<std::string>;

TEST(Observable, SelectWhereDeliverInOrderThenComplete) {
    Recorder<int> r(Reactive::Range(1, 6).Select([](int x) { return x * 10; }).Where([](int x) {
        return x % 20 == 0;
    }));
    EXPECT_EQ(r.events, (Events{"20", "40", "60", "done"}));
}

TEST(Observable, ErrorWithoutHandlerIsRethrownWhereDelivered) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    auto handle = subject->Subscribe([](int) {});
    EXPECT_THROW(subject->OnError(std::make_exception_ptr(std::runtime_error("boom"))),
                 std::runtime_error);
}

TEST(Observable, NothingAfterTerminalAndNothingAfterDispose) {
    auto source = Reactive::Create<int>([](const Reactive::ObserverPtr<int>& observer) {
        observer->OnNext(1);
        observer->OnCompleted();
        // The first OnCompleted has set the stopped flag in CreateObserver, so neither this value
        // nor the second completion gets through.
        observer->OnNext(2);
        observer->OnCompleted();
    });
    Recorder<int> r(source);
    EXPECT_EQ(r.events, (Events{"1", "done"}));

    auto subject = std::make_shared<Reactive::Subject<int>>();
    Recorder<int> live(subject->AsObservable());
    subject->OnNext(1);
    live.handle->Dispose();
    subject->OnNext(2);
    subject->OnCompleted();
    EXPECT_EQ(live.events, (Events{"1"}));
    // Disposal has to reach the subject's own observer list, not just silence the subscriber.
    EXPECT_FALSE(subject->HasObservers());
}

TEST(Observable, DisposingDuringDeliveryStopsTheRestOfTheSameValue) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    std::vector<int> second;
    Reactive::DisposablePtr secondHandle;
    // Depends on observers being served in subscription order: this one disposes the second while
    // value 1 is still being delivered. `secondHandle` must be assigned before the first OnNext,
    // because the lambda dereferences it.
    auto first = subject->Subscribe([&](int) { secondHandle->Dispose(); });
    secondHandle = subject->Subscribe([&](int v) { second.push_back(v); });
    subject->OnNext(1);
    EXPECT_TRUE(second.empty());
}

TEST(Observable, SubscriberThatPublishesIsServedWithoutDeadlock) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    std::vector<int> seen;
    auto echo = subject->Subscribe([&](int v) {
        seen.push_back(v);
        // Publishes from inside a delivery, so a non-recursive lock held while calling observers
        // would hang here. The bound ends the chain: 1 publishes 2, 2 publishes 3, 3 publishes
        // nothing.
        if (v < 3) subject->OnNext(v + 1);
    });
    subject->OnNext(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Observable, SelectManyMergesInnerStreams) {
    Recorder<int> r(
        Reactive::Range(1, 3).SelectMany([](int x) { return Reactive::Range(x * 10, 2); }));
    EXPECT_EQ(r.events, (Events{"10", "11", "20", "21", "30", "31", "done"}));
}

TEST(Observable, CatchByTypeAndByPredicate) {
    auto failing = Reactive::Throw<int>(std::invalid_argument("bad"));
    Recorder<int> byType(failing.Catch<std::invalid_argument>(
        [](const std::invalid_argument&) { return Reactive::Return(7); }));
    EXPECT_EQ(byType.events, (Events{"7", "done"}));

    // invalid_argument and out_of_range are siblings under logic_error, so this handler does not
    // match and the original error passes through.
    Recorder<int> otherType(failing.Catch<std::out_of_range>(
        [](const std::out_of_range&) { return Reactive::Return(7); }));
    EXPECT_EQ(otherType.events, (Events{"error:bad"}));

    Recorder<int> byPredicate(
        failing.Catch([](std::exception_ptr) { return false; },
                      [](std::exception_ptr) { return Reactive::Return(1); }));
    EXPECT_EQ(byPredicate.events, (Events{"error:bad"}));
}

TEST(Observable, TimersOnVirtualTime) {
    auto scheduler = std::make_shared<Reactive::VirtualTimeScheduler>();
    Recorder<int64_t> r(Reactive::Interval(100ms, scheduler).Take(3));
    // Ticks fall at 100 ms and 200 ms, giving 0 and 1. The next 50 ms reach 300 ms exactly, and
    // work due at that very instant counts as due.
    scheduler->AdvanceBy(250ms);
    EXPECT_EQ(r.events, (Events{"0", "1"}));
    scheduler->AdvanceBy(50ms);
    EXPECT_EQ(r.events, (Events{"0", "1", "2", "done"}));
    // Once Take has its third value the interval must leave no further tick queued.
    EXPECT_EQ(scheduler->PendingCount(), 0u);
}

}  // namespace
