/*
 * Checks what subjects and connectable streams hand to their observers, and when they let go of
 * them. Recorders subscribe before, between or after publications and turn what they receive into
 * strings, which are compared with a full expected list, so a missing, extra or reordered event
 * fails. No scheduler is involved: values are delivered inside the publishing or connecting call,
 * and results can be read straight after it. Where sharing matters, a counter inside Defer or a
 * call to HasObservers shows when the source gains and loses its subscription.
 */
#include "platform_if/rx/Rx.h"
#include "testing/TestRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Reactive::Testing::Events;
using Reactive::Testing::Recorder;

TEST(Subjects, SubjectSendsOnlyWhatComesAfterSubscribingAndEndsLateComers) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    subject->OnNext(1);
    Recorder<int> early(subject->AsObservable());
    subject->OnNext(2);
    subject->OnCompleted();
    // The end is already marked, so OnNext returns before it takes a snapshot and 3 reaches
    // nobody.
    subject->OnNext(3);
    Recorder<int> late(subject->AsObservable());
    EXPECT_EQ(early.events(), (Events{"2", "done"}));
    EXPECT_EQ(late.events(), (Events{"done"}));
}

TEST(Subjects, ReplaySubjectReplaysAllOrTheLastN) {
    auto all = std::make_shared<Reactive::ReplaySubject<int>>();
    auto lastTwo = std::make_shared<Reactive::ReplaySubject<int>>(2);
    for (int i = 1; i <= 3; ++i) {
        all->OnNext(i);
        lastTwo->OnNext(i);
    }
    all->OnError(std::make_exception_ptr(std::runtime_error("end")));
    // Both recorders join after three values: the unbounded subject replays 1, 2, 3 and then its
    // error, while the one limited to two has dropped 1 and replays 2, 3.
    Recorder<int> a(all->AsObservable());
    Recorder<int> b(lastTwo->AsObservable());
    // The stream is still live, so 4 follows the replayed values as an ordinary delivery.
    lastTwo->OnNext(4);
    EXPECT_EQ(a.events(), (Events{"1", "2", "3", "error:end"}));
    EXPECT_EQ(b.events(), (Events{"2", "3", "4"}));
}

TEST(Subjects, BehaviorSubjectStartsEachObserverWithTheCurrentValue) {
    auto subject = std::make_shared<Reactive::BehaviorSubject<int>>(0);
    Recorder<int> first(subject->AsObservable());
    subject->OnNext(1);
    Recorder<int> second(subject->AsObservable());
    subject->OnNext(2);
    EXPECT_EQ(subject->Value(), 2);
    subject->OnCompleted();
    // After the end a late observer gets no current value, just the completion, although Value()
    // was 2 a moment before.
    Recorder<int> late(subject->AsObservable());
    EXPECT_EQ(first.events(), (Events{"0", "1", "2", "done"}));
    EXPECT_EQ(second.events(), (Events{"1", "2", "done"}));
    EXPECT_EQ(late.events(), (Events{"done"}));
}

TEST(Subjects, AsyncSubjectSendsTheLastValueOnCompletion) {
    auto subject = std::make_shared<Reactive::AsyncSubject<int>>();
    Recorder<int> early(subject->AsObservable());
    subject->OnNext(1);
    subject->OnNext(2);
    // Values are held back until completion, as a later one may still replace them; here 2
    // replaces 1.
    EXPECT_TRUE(early.events().empty());
    subject->OnCompleted();
    Recorder<int> late(subject->AsObservable());
    EXPECT_EQ(early.events(), (Events{"2", "done"}));
    EXPECT_EQ(late.events(), (Events{"2", "done"}));
}

TEST(Subjects, ObserverSubscribingDuringDeliveryStartsWithTheNextValue) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    std::vector<int> inner;
    Reactive::DisposablePtr innerHandle;
    auto outer = subject->Subscribe([&](int) {
        // The list of observers for value 1 was fixed before this handler ran, so the inner
        // observer joins a new list and first sees 2. The check on innerHandle keeps value 2 from
        // adding another subscription.
        if (!innerHandle) innerHandle = subject->Subscribe([&](int v) { inner.push_back(v); });
    });
    subject->OnNext(1);
    subject->OnNext(2);
    EXPECT_EQ(inner, (std::vector<int>{2}));
}

TEST(Subjects, AThrowingObserverStopsTheDeliveryAndReachesThePublisher) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    Recorder<int> before(subject->AsObservable());
    // Subscription order matters here: delivery runs before, throwing, after. The exception on
    // value 1 leaves the loop in the middle, so the first recorder has 1 and the last one misses
    // it, but stays subscribed and receives 2.
    auto throwing = subject->Subscribe(
        [](int v) {
            if (v == 1) throw std::logic_error("subscriber");
        },
        [](std::exception_ptr) {});
    Recorder<int> after(subject->AsObservable());
    EXPECT_THROW(subject->OnNext(1), std::logic_error);
    subject->OnNext(2);
    EXPECT_EQ(before.events(), (Events{"1", "2"}));
    EXPECT_EQ(after.events(), (Events{"2"}));
}

TEST(Subjects, TheSameObserverSubscribedTwiceLeavesOneSubscriptionAtATime) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    // Implements the observer interface directly so that one pointer can be registered twice; it
    // goes in through Source(), which takes the observer as it is.
    struct Counter : Reactive::IObserver<int> {
        int values = 0;
        void OnNext(const int&) override { ++values; }
        void OnError(std::exception_ptr) override {}
        void OnCompleted() override {}
    };
    auto counter = std::make_shared<Counter>();
    auto first = subject->AsObservable().Source()->Subscribe(counter);
    auto second = subject->AsObservable().Source()->Subscribe(counter);
    subject->OnNext(1);
    first->Dispose();
    subject->OnNext(2);
    // Value 1 arrives through both subscriptions and value 2 through the remaining one: 2 + 1 = 3.
    // Had the first Dispose removed both entries, the count would be 2.
    EXPECT_EQ(counter->values, 3);
    second->Dispose();
    EXPECT_FALSE(subject->HasObservers());
}

TEST(Subjects, ForgottenHandleKeepsNothingAlive) {
    std::weak_ptr<Reactive::Subject<int>> watch;
    Reactive::DisposablePtr handle;
    {
        auto subject = std::make_shared<Reactive::Subject<int>>();
        watch = subject;
        handle = subject->Subscribe([](int) {});
    }
    // The handle outlives the block, so an owning reference inside it would keep the subject alive
    // here.
    EXPECT_TRUE(watch.expired());
    // Disposing after the subject is gone must do nothing: the weak reference no longer locks.
    handle->Dispose();
}

TEST(Connectable, PublishSharesOneSourceSubscriptionFromConnect) {
    int subscriptions = 0;
    auto source = Reactive::Defer([&] {
        ++subscriptions;
        return Reactive::Range(1, 2);
    });
    auto published = source.Publish();
    Recorder<int> a(published.AsObservable());
    Recorder<int> b(published.AsObservable());
    // Observers of a published stream wait on it without starting the source; Connect subscribes
    // once for both, and Range then runs to its end within that call.
    EXPECT_EQ(subscriptions, 0);
    published.Connect();
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(a.events(), (Events{"1", "2", "done"}));
    EXPECT_EQ(b.events(), (Events{"1", "2", "done"}));
}

TEST(Connectable, RefCountConnectsOnFirstAndDisconnectsOnLast) {
    int subscriptions = 0;
    auto subject = std::make_shared<Reactive::Subject<int>>();
    auto source = Reactive::Defer([&] {
        ++subscriptions;
        return subject->AsObservable();
    });
    auto shared = source.Share();
    auto a = std::make_unique<Recorder<int>>(shared);
    auto b = std::make_unique<Recorder<int>>(shared);
    EXPECT_EQ(subscriptions, 1);
    subject->OnNext(1);
    a->Dispose();
    subject->OnNext(2);
    b->Dispose();
    // Disposing a left the source connected for b, which still got 2; with b gone the count of
    // subscribers is zero and the source is released.
    EXPECT_FALSE(subject->HasObservers());
    // A subscriber arriving after the disconnect starts a fresh connection, so the Defer factory
    // runs a second time.
    Recorder<int> c(shared);
    EXPECT_EQ(subscriptions, 2);
    subject->OnNext(3);
    EXPECT_EQ(a->events(), (Events{"1"}));
    EXPECT_EQ(b->events(), (Events{"1", "2"}));
    EXPECT_EQ(c.events(), (Events{"3"}));
    c.Dispose();
}

TEST(Connectable, ReplayGivesLateSubscribersWhatWasRecorded) {
    auto replayed = Reactive::Range(1, 3).Replay(2);
    auto connection = replayed.Connect();
    // The source has already finished during Connect, so the recorder lives off the two values
    // kept, 2 and 3, and the recorded end.
    Recorder<int> late(replayed.AsObservable());
    EXPECT_EQ(late.events(), (Events{"2", "3", "done"}));
}

TEST(Connectable, ConnectWhileConnectedReturnsTheSameConnection) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    auto published = subject->AsObservable().Publish();
    auto first = published.Connect();
    EXPECT_EQ(published.Connect(), first);
    first->Dispose();
    EXPECT_FALSE(subject->HasObservers());
    auto second = published.Connect();
    // The variable first still owns the old connection, so its address cannot be reused and the
    // pointer comparison is meaningful.
    EXPECT_NE(second, first);
    EXPECT_TRUE(subject->HasObservers());
}

}  // namespace
