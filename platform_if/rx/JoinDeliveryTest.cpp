// Operators that join sources deliver outside their locks: a subscriber that, while handling a
// value, has another thread publish to one of the joined sources and waits for it must not
// deadlock, and the value published meanwhile still arrives, after the one being handled.

#include "platform_if/rx/Rx.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Subject = Reactive::Subject<int>;
using SubjectPtr = std::shared_ptr<Subject>;

struct JoinCase {
    std::string name;
    std::function<Reactive::Observable<int>(const SubjectPtr&, const SubjectPtr&)> join;
    // What starts the first delivery, and what the other thread publishes during it.
    std::function<void(Subject& left, Subject& right)> start;
    std::function<void(Subject& left, Subject& right)> publishFromOtherThread;
    std::vector<int> expected;
};

void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << c.name;
}

class JoinDeliveryTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinDeliveryTest, ASubscriberThatWaitsForAnotherThreadsPublishDoesNotDeadlock) {
    const JoinCase& c = GetParam();
    auto left = std::make_shared<Subject>();
    auto right = std::make_shared<Subject>();
    std::vector<int> received;
    bool otherThreadFinished = false;
    // Detached, and holding what it publishes to: were the join to deadlock, the wait below would
    // time out, and the publisher would finish once the delivering thread let go.
    auto published = std::make_shared<std::promise<void>>();
    auto publishedLater = published->get_future();
    auto handle = c.join(left, right).Subscribe([&](int value) {
        received.push_back(value);
        if (received.size() != 1) return;
        std::thread([publish = c.publishFromOtherThread, left, right, published] {
            publish(*left, *right);
            published->set_value();
        }).detach();
        otherThreadFinished =
            publishedLater.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    });
    c.start(*left, *right);
    EXPECT_TRUE(otherThreadFinished);
    if (!otherThreadFinished) publishedLater.wait_for(std::chrono::seconds(5));
    EXPECT_EQ(received, c.expected);
    handle->Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Joins, JoinDeliveryTest,
    ::testing::Values(JoinCase{"Merge",
                               [](const SubjectPtr& l, const SubjectPtr& r) {
                                   return l->AsObservable().Merge(r->AsObservable());
                               },
                               [](Subject& l, Subject&) { l.OnNext(1); },
                               [](Subject&, Subject& r) { r.OnNext(2); },
                               {1, 2}},
                      JoinCase{"SelectMany",
                               [](const SubjectPtr& l, const SubjectPtr& r) {
                                   return Reactive::Return(0).SelectMany([l, r](int) {
                                       return l->AsObservable().Merge(r->AsObservable());
                                   });
                               },
                               [](Subject& l, Subject&) { l.OnNext(1); },
                               [](Subject&, Subject& r) { r.OnNext(2); },
                               {1, 2}},
                      JoinCase{"Zip",
                               [](const SubjectPtr& l, const SubjectPtr& r) {
                                   return l->AsObservable().Zip(r->AsObservable(),
                                                                [](int a, int b) { return a + b; });
                               },
                               [](Subject& l, Subject& r) {
                                   l.OnNext(1);
                                   r.OnNext(10);
                               },
                               [](Subject& l, Subject& r) {
                                   l.OnNext(2);
                                   r.OnNext(20);
                               },
                               {11, 22}},
                      JoinCase{"CombineLatest",
                               [](const SubjectPtr& l, const SubjectPtr& r) {
                                   return l->AsObservable().CombineLatest(
                                       r->AsObservable(), [](int a, int b) { return a + b; });
                               },
                               [](Subject& l, Subject& r) {
                                   l.OnNext(1);
                                   r.OnNext(10);
                               },
                               [](Subject& l, Subject&) { l.OnNext(2); },
                               {11, 12}}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return info.param.name; });

// A value that the subscriber's own handling makes a joined source deliver comes after the one
// being handled, not inside it.
TEST(JoinDelivery, AValuePublishedFromTheHandlerFollowsTheOneBeingHandled) {
    auto left = std::make_shared<Subject>();
    auto right = std::make_shared<Subject>();
    std::vector<std::string> journal;
    auto handle = left->AsObservable().Merge(right->AsObservable()).Subscribe([&](int value) {
        journal.push_back("begin " + std::to_string(value));
        if (value == 1) right->OnNext(2);
        journal.push_back("end " + std::to_string(value));
    });
    left->OnNext(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2"}));
    handle->Dispose();
}

// A subscription without an error handler rethrows from the delivering call; the join must still
// deliver what comes afterwards.
TEST(JoinDelivery, AThrowingSubscriberDoesNotJamTheJoin) {
    auto left = std::make_shared<Subject>();
    auto right = std::make_shared<Subject>();
    std::vector<int> received;
    auto handle = left->AsObservable().Merge(right->AsObservable()).Subscribe([&](int value) {
        received.push_back(value);
        if (value == 1) throw std::runtime_error("handler");
    });
    EXPECT_THROW(left->OnNext(1), std::runtime_error);
    right->OnNext(2);
    EXPECT_EQ(received, (std::vector<int>{1, 2}));
    handle->Dispose();
}

// Two threads publishing at once: the subscriber is never entered twice at a time, loses nothing,
// and sees each source's values in their order.
TEST(JoinDelivery, ConcurrentSourcesAreDeliveredOneAtATimeInEachSourcesOrder) {
    constexpr int kValues = 20000;
    auto left = std::make_shared<Subject>();
    auto right = std::make_shared<Subject>();
    std::atomic<int> inside{0};
    bool overlapped = false;
    int lastLeft = -1;
    int lastRight = -1;
    bool ordered = true;
    int received = 0;
    auto handle = left->AsObservable().Merge(right->AsObservable()).Subscribe([&](int value) {
        if (inside.fetch_add(1) != 0) overlapped = true;
        int& last = value < kValues ? lastLeft : lastRight;
        if (value <= last) ordered = false;
        last = value;
        ++received;
        inside.fetch_sub(1);
    });
    std::thread a([&] {
        for (int i = 0; i < kValues; ++i) left->OnNext(i);
    });
    std::thread b([&] {
        for (int i = 0; i < kValues; ++i) right->OnNext(kValues + i);
    });
    a.join();
    b.join();
    EXPECT_FALSE(overlapped);
    EXPECT_TRUE(ordered);
    EXPECT_EQ(received, 2 * kValues);
    handle->Dispose();
}

}  // namespace
