// Holds the stream facility and the frame loop to their promises: no allocation per value, none
// in an idle frame.

#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/rx/Rx.h"
#include "testing/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Norvale::Testing::AllocationsOf;

// Builds the chain outside the count and runs it inside: Create's function emits when Subscribe
// calls it, so the count covers the subscription, the values and the disposal.
long ChainAllocations(int count) {
    auto source = Reactive::Create<int>([count](const Reactive::ObserverPtr<int>& observer) {
        for (int i = 0; i < count; ++i) observer->OnNext(i);
        observer->OnCompleted();
    });
    auto chain = source.Select([](int x) { return x * 3; }).Where([](int x) { return x % 2 == 0; });
    long sum = 0;
    const long made = AllocationsOf([&] {
        auto handle = chain.Subscribe([&sum](int x) { sum += x; });
        handle->Dispose();
    });
    // For 10, the values that pass are 0, 6, 12, 18 and 24, sum 60, which shows that the chain
    // really ran; counts up to 2 give 0, hence the -1.
    EXPECT_GT(sum, count > 2 ? 0 : -1);
    return made;
}

TEST(Allocation, SelectWhereChainAllocatesPerSubscriptionNotPerValue) {
    const long few = ChainAllocations(10);
    const long many = ChainAllocations(1'000'000);
    // A single allocation per value would set these 999,990 apart.
    EXPECT_EQ(few, many);
    EXPECT_LE(few, 6);
}

TEST(Allocation, SubjectDeliveryAllocatesNothing) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    long sum = 0;
    // Both subscriptions are made before counting starts, so only delivery is measured.
    auto a = subject->AsObservable().Select([](int x) { return x + 1; }).Subscribe([&](int x) {
        sum += x;
    });
    auto b = subject->Subscribe([&](int x) { sum += x; });
    EXPECT_EQ(AllocationsOf([&] {
                  for (int i = 0; i < 1000; ++i) subject->OnNext(i);
              }),
              0);
}

TEST(Allocation, IdleFrameAllocatesNothing) {
    Norvale::Host::ScopedFrameLoop host;
    int updates = 0;
    auto update = host->AddUpdateHook([&] { ++updates; });
    auto timeline = host->AddTimelineHook([] {});
    auto end = host->AddEndOfFrameHook([] {});
    auto perFrame = Reactive::EveryUpdate().Subscribe([&](int64_t) { ++updates; });
    // 102 frames of 16 ms reach only 1.632 s, so the timer stays pending throughout.
    auto timer = Reactive::Timer(1h).Subscribe([](int64_t) {});
    host->Post([] {});
    host->RunFrames(2, 16ms);  // settles the queue's buffers
    EXPECT_EQ(AllocationsOf([&] { host->RunFrames(100, 16ms); }), 0);
    // The hook and EveryUpdate each add one per frame, over 2 settling and 100 counted frames.
    EXPECT_EQ(updates, 2 * 102);
}

}  // namespace
