/*
 * Exercises an event's listeners together with the disposable handles that AddListener returns.
 * The tests register lambdas that record into locals, end a handle, a group or the event itself,
 * then check what was still heard. Expected values encode both the call order and which listeners
 * were left.
 */
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace Norvale::Scene {
namespace {

using ::testing::ElementsAre;

TEST(EventTest, DisposingAHandleRemovesOnlyItsListenerAndDroppingItRemovesNothing) {
    Event<int> event;
    std::vector<int> heard;
    const auto first = event.AddListener([&](int n) { heard.push_back(n); });
    event.AddListener([&](int n) { heard.push_back(n * 10); });  // its handle is dropped here
    event.Invoke(1);
    first->Dispose();
    // Disposing the same handle again must change nothing; in particular it must not take the
    // second listener away.
    first->Dispose();
    event.Invoke(2);
    // The first run gives 1 and 10 in the order of registration; the second gives only 2 * 10.
    EXPECT_THAT(heard, ElementsAre(1, 10, 20));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, EventListenersAndStreamHandlesInOneGroupEndTogether) {
    Event<> clicked;
    Event<bool> toggled;
    int clicks = 0;
    int toggles = 0;
    bool streamEnded = false;
    Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(clicked.AddListener([&] { ++clicks; }));
    subscriptions.Add(toggled.AddListener([&](bool) { ++toggles; }));
    // A plain callback stands in for a stream's handle, so the group is shown to end handles of
    // different origins.
    subscriptions.Add(Reactive::Disposable::Create([&] { streamEnded = true; }));
    clicked.Invoke();
    toggled.Invoke(true);
    subscriptions.Dispose();
    clicked.Invoke();
    toggled.Invoke(false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(streamEnded);
    EXPECT_EQ(clicked.ListenerCount() + toggled.ListenerCount(), 0u);
}

TEST(EventTest, AHandleOutlivingItsEventDisposesSafely) {
    // Declared outside the block so that it is still held after the event is destroyed.
    Reactive::DisposablePtr handle;
    {
        Event<> event;
        handle = event.AddListener([] {});
    }
    handle->Dispose();
    SUCCEED();
}

TEST(EventTest, AListenerThatDestroysTheEventsOwnerEndsTheRunSafely) {
    struct Owner {
        Event<> event;
    };
    auto owner = std::make_optional<Owner>();
    std::vector<int> heard;
    owner->event.AddListener([&] {
        heard.push_back(1);
        // This destroys the event while its Invoke is still running. The run under way is still
        // expected to reach the second listener, hence 1 and 2 below.
        owner.reset();
    });
    owner->event.AddListener([&] { heard.push_back(2); });
    owner->event.Invoke();
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_FALSE(owner.has_value());
}

TEST(EventTest, AMovedEventKeepsItsListenersAndTheirHandles) {
    Event<> original;
    int calls = 0;
    const auto handle = original.AddListener([&] { ++calls; });
    Event<> moved = std::move(original);
    moved.Invoke();
    // The handle was issued by the original event, yet it must remove the listener from the moved
    // one.
    handle->Dispose();
    moved.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Norvale::Scene
