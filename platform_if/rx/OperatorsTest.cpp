/*
 * Exercises the operators in two ways. Chains that finish inside Subscribe are rows of a table,
 * each pairing a factory with its exact expected notifications and run by one parameterised test.
 * Behaviour that depends on timing, interleaving, disposal or object lifetime has its own test,
 * usually driven by subjects so that values from several sides can be ordered by hand. Both kinds
 * subscribe mostly through the shared Recorder, which writes values as text, errors as "error:"
 * plus the message, and completion as "done".
 */
#include "platform_if/rx/Rx.h"
#include "testing/TestRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using Reactive::Observable;
using Reactive::Testing::Events;
using Reactive::Testing::Recorder;

Observable<int> Failing(const char* message) {
    return Reactive::Throw<int>(std::runtime_error(message));
}

struct Case {
    // Becomes the suffix of the generated test's name, so it has to be unique in the table and use
    // characters that GoogleTest accepts there: letters and digits.
    const char* name;
    // A factory and not a finished stream, so that no operator code runs while the table is
    // initialised; the chain is built inside the test that checks it.
    std::function<Observable<int>()> make;
    Events expected;
};

class SynchronousOperators : public ::testing::TestWithParam<Case> {};

TEST_P(SynchronousOperators, DeliverTheExpectedNotifications) {
    const Case& c = GetParam();
    // The list is compared straight after subscribing and no clock is advanced, so a row must
    // deliver everything synchronously. Never fits as well, since its expected list is empty.
    Recorder<int> r(c.make());
    EXPECT_EQ(r.events(), c.expected) << c.name;
}

// A new row becomes a test of its own without other changes. The endless Repeat row can finish
// only because a stop by Take is visible upstream through IsStopped while Subscribe is still
// running; its 100000 rounds also show that repetition does not exhaust the stack.
const Case kCases[] = {
    {"Return", [] { return Reactive::Return(1); }, {"1", "done"}},
    {"Empty", [] { return Reactive::Empty<int>(); }, {"done"}},
    {"Never", [] { return Reactive::Never<int>(); }, {}},
    {"Throw", [] { return Failing("x"); }, {"error:x"}},
    {"Defer",
     [] { return Reactive::Defer([] { return Reactive::Range(3, 2); }); },
     {"3", "4", "done"}},
    {"DeferFactoryThrows",
     [] { return Reactive::Defer([]() -> Observable<int> { throw std::runtime_error("f"); }); },
     {"error:f"}},
    {"Select",
     [] { return Reactive::Range(1, 2).Select([](int x) { return x * 2; }); },
     {"2", "4", "done"}},
    {"SelectorThatThrowsFailsTheStream",
     [] {
         return Reactive::Range(1, 3).Select([](int x) {
             // 1 has already been delivered when the selector throws at 2. The exception takes the
             // place of that result, and 3 produces nothing.
             if (x == 2) throw std::runtime_error("no 2");
             return x;
         });
     },
     {"1", "error:no 2"}},
    {"PredicateThatThrowsFailsTheStream",
     [] {
         return Reactive::Range(1, 3).Where([](int x) -> bool {
             if (x == 2) throw std::runtime_error("no 2");
             return true;
         });
     },
     {"1", "error:no 2"}},
    {"AccumulatorThatThrowsFailsTheStream",
     [] {
         // The seed is not delivered itself: 0 + 1 gives 1, 1 + 2 gives 3, and the throw at 3 ends
         // the stream with the earlier sums already out.
         return Reactive::Range(1, 3).Scan(0, [](int a, int x) {
             if (x == 3) throw std::runtime_error("no 3");
             return a + x;
         });
     },
     {"1", "3", "error:no 3"}},
    {"SideEffectThatThrowsFailsTheStream",
     [] {
         return Reactive::Range(1, 3).Do([](int x) {
             // The side effect runs before the value is passed on, so even the value 1 that
             // triggers the throw is missing from the result.
             if (x == 1) throw std::runtime_error("no 1");
         });
     },
     {"error:no 1"}},
    {"ScanWithSeed",
     [] { return Reactive::Range(1, 3).Scan(10, [](int a, int x) { return a + x; }); },
     {"11", "13", "16", "done"}},
    {"ScanWithoutSeed",
     [] { return Reactive::Range(1, 3).Scan([](int a, int x) { return a * 10 + x; }); },
     {"1", "12", "123", "done"}},
    {"Pairwise",
     [] {
         // The first value has no predecessor and yields no pair: (1, 2) gives 12 and (2, 3) gives
         // 23, two results from three values.
         return Reactive::Range(1, 3).Pairwise().Select(
             [](const Reactive::Pair<int>& p) { return p.Previous * 10 + p.Current; });
     },
     {"12", "23", "done"}},
    {"StartWith", [] { return Reactive::Range(1, 2).StartWith(0); }, {"0", "1", "2", "done"}},
    {"DefaultIfEmptyOnEmpty",
     [] { return Reactive::Empty<int>().DefaultIfEmpty(5); },
     {"5", "done"}},
    {"DefaultIfEmptyOnValues", [] { return Reactive::Return(1).DefaultIfEmpty(5); }, {"1", "done"}},
    {"Take", [] { return Reactive::Range(1, 5).Take(2); }, {"1", "2", "done"}},
    {"TakeZero", [] { return Reactive::Range(1, 5).Take(0); }, {"done"}},
    {"TakeMoreThanThereIs", [] { return Reactive::Range(1, 2).Take(5); }, {"1", "2", "done"}},
    {"Skip", [] { return Reactive::Range(1, 4).Skip(2); }, {"3", "4", "done"}},
    {"TakeWhile",
     [] { return Reactive::Range(1, 5).TakeWhile([](int x) { return x < 3; }); },
     {"1", "2", "done"}},
    {"First", [] { return Reactive::Range(7, 3).First(); }, {"7", "done"}},
    {"FirstOfEmpty",
     [] { return Reactive::Empty<int>().First(); },
     {"error:Sequence contains no elements."}},
    {"Concat",
     [] { return Reactive::Range(1, 2).Concat(Reactive::Range(5, 2)); },
     {"1", "2", "5", "6", "done"}},
    {"ConcatStopsAtError", [] { return Failing("c").Concat(Reactive::Return(1)); }, {"error:c"}},
    {"ConcatOfMany",
     [] {
         // The empty stream in the middle adds nothing, and its completion moves on to the next
         // source without ending the whole.
         return Reactive::Concat<int>(
             {Reactive::Return(1), Reactive::Empty<int>(), Reactive::Return(2)});
     },
     {"1", "2", "done"}},
    {"Merge",
     [] { return Reactive::Range(1, 2).Merge(Reactive::Range(5, 1)); },
     {"1", "2", "5", "done"}},
    {"MergeFails",
     [] {
         // Sources are subscribed in list order, so 1 arrives before the failure. The error ends
         // the merged stream at once and 2 is not delivered.
         return Reactive::Merge<int>({Reactive::Return(1), Failing("m"), Reactive::Return(2)});
     },
     {"1", "error:m"}},
    {"SelectManyFails",
     [] {
         // An error in one inner stream ends the whole result: 1 comes through, 2 fails, and
         // nothing from 3 follows.
         return Reactive::Range(1, 3).SelectMany(
             [](int x) { return x == 2 ? Failing("inner") : Reactive::Return(x); });
     },
     {"1", "error:inner"}},
    {"Zip",
     [] {
         // Pairs by position: 1 + 10, 2 + 11, 3 + 12. The right side's 13 and 14 find no partner,
         // and completion follows the shorter side.
         return Reactive::Range(1, 3).Zip(Reactive::Range(10, 5),
                                          [](int a, int b) { return a + b; });
     },
     {"11", "13", "15", "done"}},
    {"CombineLatest",
     [] {
         // The left range runs to its end before the right side is subscribed, so 100 meets only
         // the latest left value, 2. The sum 101 does not appear.
         return Reactive::Range(1, 2).CombineLatest(Reactive::Return(100),
                                                    [](int a, int b) { return a + b; });
     },
     {"102", "done"}},
    {"RepeatCount",
     [] { return Reactive::Range(1, 2).Repeat(3); },
     {"1", "2", "1", "2", "1", "2", "done"}},
    {"RepeatForeverThenTake",
     [] { return Reactive::Return(4).Repeat().Take(100000).Skip(99999); },
     {"4", "done"}},
    {"Do", [] { return Reactive::Return(1).Do([](int) {}); }, {"1", "done"}},
    {"CatchAll",
     [] { return Failing("a").Catch([](std::exception_ptr) { return Reactive::Return(9); }); },
     {"9", "done"}},
    {"CatchFallbackFails",
     [] { return Failing("a").Catch([](std::exception_ptr) { return Failing("b"); }); },
     {"error:b"}},
    {"AsUnitObservable",
     [] {
         return Reactive::Range(1, 2).AsUnitObservable().Select([](Reactive::Unit) { return 0; });
     },
     {"0", "0", "done"}},
};

INSTANTIATE_TEST_SUITE_P(Rx, SynchronousOperators, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Operators, RetrySubscribesAgainUntilTheCountIsSpent) {
    int subscriptions = 0;
    auto flaky = Reactive::Create<int>([&](const Reactive::ObserverPtr<int>& observer) {
        // Counts subscriptions, not values: the first two attempts fail and the third delivers its
        // own number, 3.
        if (++subscriptions < 3) {
            observer->OnError(std::make_exception_ptr(std::runtime_error("flaky")));
        } else {
            observer->OnNext(subscriptions);
            observer->OnCompleted();
        }
    });
    // The count covers the first attempt too, so Retry(3) makes three subscriptions at most and
    // just reaches the successful one.
    Recorder<int> succeeded(flaky.Retry(3));
    EXPECT_EQ(succeeded.events(), (Events{"3", "done"}));

    // `flaky` captures the counter by reference. Left at 3, the next attempt would be the fourth
    // and succeed, and giving up would not be tested.
    subscriptions = 0;
    Recorder<int> gaveUp(flaky.Retry(2));
    EXPECT_EQ(gaveUp.events(), (Events{"error:flaky"}));
    EXPECT_EQ(subscriptions, 2);
}

TEST(Operators, DoSeesEveryNotificationBeforeTheSubscriber) {
    Events seen;
    Recorder<int> r(
        Reactive::Range(1, 2).Do([&](int x) { seen.push_back("do " + std::to_string(x)); },
                                 [&](std::exception_ptr) { seen.push_back("do error"); },
                                 [&] { seen.push_back("do done"); }));
    EXPECT_EQ(seen, (Events{"do 1", "do 2", "do done"}));
    EXPECT_EQ(r.events(), (Events{"1", "2", "done"}));
}

TEST(Operators, FinallyRunsOnceOnEndOrOnDispose) {
    int ran = 0;
    Recorder<int> ended(Reactive::Range(1, 1).Finally([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    // The range ended during construction and the action has run already; disposing afterwards
    // must not run it again.
    ended.Dispose();
    EXPECT_EQ(ran, 1);

    auto subject = std::make_shared<Reactive::Subject<int>>();
    Recorder<int> disposed(subject->AsObservable().Finally([&] { ++ran; }));
    // Subscribing to a live subject leaves the count alone; here the dispose is what triggers the
    // action.
    EXPECT_EQ(ran, 1);
    disposed.Dispose();
    EXPECT_EQ(ran, 2);
}

TEST(Operators, DisposingMidStreamStopsEveryOperatorChain) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    auto other = std::make_shared<Reactive::Subject<int>>();
    Recorder<int> r(subject->AsObservable()
                        .Select([](int x) { return x + 1; })
                        .Merge(other->AsObservable())
                        .Scan([](int a, int x) { return a + x; }));
    // Select turns 1 into 2. The 10 joins after Select and stays unchanged, so Scan gives 2 + 10 =
    // 12.
    subject->OnNext(1);
    other->OnNext(10);
    r.Dispose();
    subject->OnNext(100);
    other->OnNext(100);
    EXPECT_EQ(r.events(), (Events{"2", "12"}));
    // Disposing the outermost handle has to pass through Scan and both branches of Merge to free
    // each subject.
    EXPECT_FALSE(subject->HasObservers());
    EXPECT_FALSE(other->HasObservers());
}

// What a subscriber captures goes with the subscription once it has ended or been disposed,
// even through operators whose observers and handles refer to each other.
TEST(Operators, EndedOrDisposedChainsReleaseWhatTheyCapture) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto subject = std::make_shared<Reactive::Subject<int>>();
    auto other = std::make_shared<Reactive::Subject<int>>();
    // The first chain stays open on live subjects until it is disposed; the second ends by
    // completion, before Take has reached its three values.
    auto disposed = subject->AsObservable()
                        .Select([](int x) { return x + 1; })
                        .Merge(other->AsObservable())
                        .Scan([](int a, int x) { return a + x; })
                        .Subscribe([captured](int) {});
    auto ended = Reactive::Create<int>([](const Reactive::ObserverPtr<int>& observer) {
                     observer->OnNext(1);
                     observer->OnCompleted();
                 })
                     .Select([](int x) { return x; })
                     .Take(3)
                     .Subscribe([captured](int) {});
    // Drops the test's own reference, so that from here on only the copies inside the two
    // subscriber lambdas keep the value alive.
    captured.reset();
    disposed->Dispose();
    // Sink::Dispose leaves its receiver in place, so the handles are released as well before the
    // check. Both subjects are still alive, which shows that they keep no reference to the
    // disposed chain.
    disposed.reset();
    ended.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(Operators, ZipCompletesWhenTheShorterSideIsExhausted) {
    auto left = std::make_shared<Reactive::Subject<int>>();
    auto right = std::make_shared<Reactive::Subject<int>>();
    Recorder<int> r(
        left->AsObservable().Zip(right->AsObservable(), [](int a, int b) { return a * 10 + b; }));
    left->OnNext(1);
    left->OnNext(2);
    // The left side has ended, but its 2 still waits for a partner, so the stream must stay open.
    left->OnCompleted();
    right->OnNext(5);
    EXPECT_EQ(r.events(), (Events{"15"}));
    // 6 pairs with the waiting 2 to give 26. The left side is now both ended and used up, so
    // completion follows without the right side ending.
    right->OnNext(6);
    EXPECT_EQ(r.events(), (Events{"15", "26", "done"}));
}

TEST(Operators, CombineLatestPairsEachValueWithTheOtherSidesLatest) {
    auto left = std::make_shared<Reactive::Subject<int>>();
    auto right = std::make_shared<Reactive::Subject<int>>();
    Recorder<int> r(left->AsObservable().CombineLatest(right->AsObservable(),
                                                       [](int a, int b) { return a * 10 + b; }));
    // Nothing comes out until both sides have a value. Then 5 gives 15, 2 gives 25 with the kept
    // 5, and 6 gives 26 with the kept 2.
    left->OnNext(1);
    right->OnNext(5);
    left->OnNext(2);
    right->OnNext(6);
    // One side ending is not enough for completion, because its last value could still combine
    // with new ones from the other.
    left->OnCompleted();
    EXPECT_EQ(r.events(), (Events{"15", "25", "26"}));
    right->OnCompleted();
    EXPECT_EQ(r.events(), (Events{"15", "25", "26", "done"}));
}

TEST(Operators, SelectManyCompletesAfterOuterAndEveryInner) {
    auto outer = std::make_shared<Reactive::Subject<int>>();
    auto inner = std::make_shared<Reactive::Subject<int>>();
    // Each outer value subscribes to the same subject again, so two outer values make two
    // independent inner subscriptions.
    Recorder<int> r(outer->AsObservable().SelectMany([&](int) { return inner->AsObservable(); }));
    outer->OnNext(1);
    outer->OnNext(2);
    inner->OnNext(7);  // both inner subscriptions see it
    outer->OnCompleted();
    EXPECT_EQ(r.events(), (Events{"7", "7"}));
    // This single call completes both inner subscriptions; with the outer stream already ended,
    // exactly one "done" follows.
    inner->OnCompleted();
    EXPECT_EQ(r.events(), (Events{"7", "7", "done"}));
}

TEST(Operators, CreateEndsItsResourceWhenTheStreamEnds) {
    bool released = false;
    auto source = Reactive::Create<int>([&](const Reactive::ObserverPtr<int>& observer) {
        observer->OnNext(1);
        observer->OnCompleted();
        // The stream is over before this handle exists. CreateObserver passes it to SetResource
        // after the function returns, and a handle arriving that late must be disposed at once and
        // not stored.
        return Reactive::Disposable::Create([&] { released = true; });
    });
    Recorder<int> r(source);
    EXPECT_TRUE(released);
}

TEST(Operators, SubscriberExceptionLeavesTheDeliveringCall) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    // A throw in a selector becomes the stream's error, but a throw in the subscriber's own
    // handler must reach the caller of OnNext. The error handler does nothing, so an exception
    // wrongly routed there would vanish and fail the expectation.
    auto handle = subject->AsObservable()
                      .Select([](int x) { return x; })
                      .Subscribe([](int) { throw std::logic_error("subscriber"); },
                                 [](std::exception_ptr) {});
    EXPECT_THROW(subject->OnNext(1), std::logic_error);
}

}  // namespace

namespace {

TEST(UserCodeFailures, EndTheSourceSubscription) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    Recorder<int> r(subject->AsObservable().Select([](int x) -> int {
        if (x > 1) throw std::runtime_error("too big");
        return x;
    }));
    subject->OnNext(1);
    subject->OnNext(2);
    // The failure arises in the middle of the chain, yet it must also detach from the source, as a
    // normal end does.
    EXPECT_FALSE(subject->HasObservers());
    // The selector would accept 0, so a subscription still alive would show up as an extra event.
    subject->OnNext(0);
    EXPECT_EQ(r.events(), (Events{"1", "error:too big"}));
}

}  // namespace
