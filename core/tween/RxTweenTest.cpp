/*
 * Checks the timing of tween and delay streams frame by frame: which frame yields which value,
 * when completion comes and what disposal cuts off. Each test subscribes through the fixture's
 * Record, advances time with Frames and compares the recorded values. The fixture keeps every
 * subscription made this way and disposes them when the test ends.
 */
#include "core/tween/RxTween.h"
#include "host/loop/ScopedFrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace Norvale::Utilities::Rx {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

template <class V>
struct Recording {
    std::vector<V> values;
    bool completed = false;
    ::Reactive::DisposablePtr subscription;
};

// The recording exists before Subscribe is called because a stream may emit during that call, as
// BeginWith does. An error is swallowed and leaves just a completed that stays false.
template <class V>
std::shared_ptr<Recording<V>> Record(const ::Reactive::Observable<V>& stream) {
    auto recording = std::make_shared<Recording<V>>();
    // Weak, so that the recording and the subscription it holds do not keep each other alive.
    std::weak_ptr<Recording<V>> weak = recording;
    recording->subscription = stream.Subscribe(
        [weak](const V& v) {
            if (auto r = weak.lock()) r->values.push_back(v);
        },
        [](std::exception_ptr) {},
        [weak] {
            if (auto r = weak.lock()) r->completed = true;
        });
    return recording;
}

class RxTweenTest : public ::testing::Test {
  protected:
    // A subscription left running holds its chain; every test ends its own.
    ~RxTweenTest() override {
        // Done in the destructor's body, while the member host still exists.
        for (const auto& subscription : subscriptions) subscription->Dispose();
    }
    template <class V>
    std::shared_ptr<Recording<V>> Record(const ::Reactive::Observable<V>& stream) {
        // Qualified because the member hides the free function of the same name; a plain Record
        // would find this member again.
        auto recording = Norvale::Utilities::Rx::Record(stream);
        subscriptions.push_back(recording->subscription);
        return recording;
    }
    std::vector<::Reactive::DisposablePtr> subscriptions;
    void Frames(int count, double seconds) {
        host->RunFrames(count, std::chrono::duration_cast<::Reactive::Duration>(
                                   std::chrono::duration<double>(seconds)));
    }
    Host::ScopedFrameLoop host;
};

// The elapsed time is 0.25, 0.5, 0.75 and then 1, which is no longer below the duration, so the
// fourth frame emits the final value. Multiples of 0.25 are exact in binary, hence the exact
// comparisons. The last two frames show that nothing follows completion.
TEST_F(RxTweenTest, QuarterSecondFramesGiveExactlyFourValuesEndingAtTheFinalValue) {
    auto tween = Record(RxTween::Make(0.0f, 10.0f, 1.0f, RxTween::Linear));
    EXPECT_TRUE(tween->values.empty());  // nothing at progress 0
    Frames(3, 0.25);
    EXPECT_THAT(tween->values, ElementsAre(2.5f, 5.0f, 7.5f));
    EXPECT_FALSE(tween->completed);
    Frames(1, 0.25);
    EXPECT_THAT(tween->values, ElementsAre(2.5f, 5.0f, 7.5f, 10.0f));
    EXPECT_TRUE(tween->completed);
    Frames(2, 0.25);
    EXPECT_EQ(tween->values.size(), 4u);
}

// The fourth frame brings the sum to about 1.2, past the duration, yet progress is taken as
// exactly 1. So the last value is compared exactly and the summed ones are not.
TEST_F(RxTweenTest, UnevenFramesShortenTheLastStepToProgressOne) {
    auto tween = Record(RxTween::Make(0.0f, 1.0f, 1.0f, RxTween::Linear));
    Frames(4, 0.3);
    ASSERT_EQ(tween->values.size(), 4u);
    EXPECT_THAT(tween->values[0], FloatNear(0.3f, 1e-6f));
    EXPECT_THAT(tween->values[1], FloatNear(0.6f, 1e-6f));
    EXPECT_THAT(tween->values[2], FloatNear(0.9f, 1e-5f));
    EXPECT_EQ(tween->values[3], 1.0f);
    EXPECT_TRUE(tween->completed);
}

// The easing also applies at progress 1: 1.1 there gives 2 + 2 * 1.1 = 4.2, beyond the final value
// of 4.
TEST_F(RxTweenTest, TheEasingShapesEveryValueIncludingTheLast) {
    auto overshoot = Record(RxTween::Make(2.0f, 4.0f, 0.5f, [](float p) { return p * 1.1f; }));
    Frames(2, 0.25);
    EXPECT_THAT(overshoot->values.back(), FloatNear(2.0f + 1.1f * 2.0f, 1e-6f));
    auto colour = Record(RxTween::Make(Scene::Color(0, 0, 0, 0), Scene::Color(1, 1, 1, 1), 0.25f,
                                       [](float p) { return p * 1.5f; }));
    Frames(1, 0.25);
    EXPECT_EQ(colour->values.back().r, 1.5f);  // unclamped
    EXPECT_EQ(colour->values.back().a, 1.5f);
}

// The null easing acts as Linear. Half of the 0.5 s gives x = -100 + 100 * 0.5 = -50.
TEST_F(RxTweenTest, VectorTweensInterpolateEachComponent) {
    auto move =
        Record(RxTween::Make(Scene::Vector3{-100, 0, 0}, Scene::Vector3{0, 50, 2}, 0.5f, nullptr));
    Frames(2, 0.25);
    EXPECT_EQ(move->values[0], (Scene::Vector3{-50, 25, 1}));
    EXPECT_EQ(move->values[1], (Scene::Vector3{0, 50, 2}));
}

// The late tween misses the 0.1 s frame, so its own sum is 0.2 when the others stand at 0.3.
TEST_F(RxTweenTest, TweensShareTheFrameTimeAndALaterOneLagsByOneFrame) {
    auto first = Record(RxTween::Make(0.0f, 1.0f, 1.0f, RxTween::Linear));
    auto twin = Record(RxTween::Make(0.0f, 1.0f, 1.0f, RxTween::Linear));
    Frames(1, 0.1);
    auto late = Record(RxTween::Make(0.0f, 1.0f, 1.0f, RxTween::Linear));
    Frames(1, 0.2);
    EXPECT_EQ(first->values, twin->values);
    EXPECT_THAT(first->values.back(), FloatNear(0.3f, 1e-6f));
    EXPECT_THAT(late->values, ElementsAre(FloatNear(0.2f, 1e-6f)));
}

// At scale 0 each delta is 0, so every frame emits the initial value again. At scale 2 a frame of
// 0.5 s counts as 1 s and finishes the tween in one step.
TEST_F(RxTweenTest, TimeScaleZeroFreezesTweensThatStillTick) {
    host->Time().SetTimeScale(0);
    auto tween = Record(RxTween::Make(3.0f, 5.0f, 1.0f, RxTween::Linear));
    Frames(3, 0.5);
    EXPECT_THAT(tween->values, ElementsAre(3.0f, 3.0f, 3.0f));
    host->Time().SetTimeScale(2);
    Frames(1, 0.5);
    EXPECT_EQ(tween->values.back(), 5.0f);
    EXPECT_TRUE(tween->completed);
}

// The five further frames would have carried the tween past its end.
TEST_F(RxTweenTest, DisposingBeforeTheEndYieldsNoFinalValue) {
    auto tween = Record(RxTween::Make(0.0f, 1.0f, 1.0f, RxTween::Linear));
    Frames(1, 0.25);
    tween->subscription->Dispose();
    Frames(5, 0.25);
    EXPECT_THAT(tween->values, ElementsAre(0.25f));
    EXPECT_FALSE(tween->completed);
}

// Even these tweens wait for a tick; the first elapsed time, 0.1, is below neither duration.
TEST_F(RxTweenTest, DurationsOfZeroOrBelowYieldTheFinalValueOnceOnTheFirstFrame) {
    for (float duration : {0.0f, -1.0f}) {
        auto tween = Record(RxTween::Make(1.0f, 9.0f, duration, RxTween::Linear));
        EXPECT_TRUE(tween->values.empty());
        Frames(1, 0.1);
        EXPECT_THAT(tween->values, ElementsAre(9.0f));
        EXPECT_TRUE(tween->completed);
    }
}

TEST_F(RxTweenTest, BeginWithHoldsTheValueOverTheDelayAndAtLeastOneFrame) {
    auto immediate = Record(RxTween::BeginWith(7.0f, 0));
    EXPECT_THAT(immediate->values, ElementsAre(7.0f));
    Frames(1, 0.1);
    EXPECT_THAT(immediate->values, ElementsAre(7.0f, 7.0f));
    EXPECT_TRUE(immediate->completed);

    // The sums are 0.2, 0.4 and 0.6, so the third frame is the first to pass 0.5. The delay of -1
    // further down behaves like 0.
    auto delayed = Record(RxTween::BeginWith(Scene::Vector3{1, 2, 3}, 0.5f));
    Frames(2, 0.2);
    EXPECT_EQ(delayed->values.size(), 1u);
    Frames(1, 0.2);
    EXPECT_EQ(delayed->values.size(), 2u);
    EXPECT_TRUE(delayed->completed);
    auto colour = Record(RxTween::BeginWith(Scene::Color(1, 0, 0, 1), -1));
    Frames(1, 0.1);
    EXPECT_EQ(colour->values.size(), 2u);
}

// Make returns a description, not a running tween: the second subscription starts at 0 in the
// frame where the first one ends.
TEST_F(RxTweenTest, EachSubscriptionRunsItsOwnTweenFromItsStart) {
    const auto stream = RxTween::Make(0.0f, 1.0f, 0.5f, RxTween::Linear);
    auto first = Record(stream);
    Frames(1, 0.25);
    auto second = Record(stream);
    Frames(1, 0.25);
    EXPECT_THAT(first->values, ElementsAre(0.5f, 1.0f));
    EXPECT_THAT(second->values, ElementsAre(0.5f));
}

}  // namespace
}  // namespace Norvale::Utilities::Rx
