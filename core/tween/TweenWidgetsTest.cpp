/*
 * Plays the tween widgets on scene objects and checks which value each frame applies and what ends
 * a run. A test places its widget on an inactive object, sets its fields, wakes it and steps
 * frames of 0.25 s. The fields have to be set before Wake(), because waking starts a run unless
 * playOnAwake is off. Even a delay of zero takes one frame, so movement shows from the second
 * frame on.
 */
#include "core/tween/AlphaTweener.h"
#include "core/tween/CanvasGroupTweener.h"
#include "core/tween/PositionTweener.h"
#include "core/tween/RotationTweener.h"
#include "core/tween/ScaleTweener.h"
#include "core/tween/UIColorTweener.h"
#include "host/scene/SceneHost.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Norvale::Rx::VantaDelivery::Widgets {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::FloatNear;

class TweenWidgetsTest : public ::testing::Test {
  protected:
    // A widget on an inactive object, so the test sets it up before it wakes.
    template <class W>
    std::shared_ptr<W> Place(bool withGraphics = false) {
        object = host.World().CreateUIObject("Tweened");
        object->SetActive(false);
        if (withGraphics) {
            image = object->AddComponent<UI::Image>();
            // Three different channel values, so a fade that disturbed the colour would show.
            image->SetColor({0.1f, 0.2f, 0.3f, 1});
            label = object->AddComponent<UI::Label>();
        }
        return object->AddComponent<W>();
    }
    void Wake() { object->SetActive(true); }
    // The value after each of `count` frames of 0.25 s.
    template <class F>
    auto Sample(int count, F read) {
        std::vector<decltype(read())> values;
        for (int i = 0; i < count; ++i) {
            host.RunFrames(1, 0.25f);
            values.push_back(read());
        }
        return values;
    }

    Host::ScopedSceneHost host;
    std::shared_ptr<Scene::GameObject> object;
    // This and label stay null unless Place is called with withGraphics set.
    std::shared_ptr<UI::Image> image;
    std::shared_ptr<UI::Label> label;
};

// Alpha is 0 before any frame has run, because the start delay emits `from` as soon as it is
// subscribed. The unchanged red shows that the colour is kept.
TEST_F(TweenWidgetsTest, ADefaultAlphaTweenerFadesItsGraphicsInOnceWhenCreated) {
    Place<AlphaTweener>(true);
    Wake();
    EXPECT_EQ(image->Color().a, 0.0f);
    const auto alphas = Sample(7, [&] { return image->Color().a; });
    // `from` again when the (zero) delay passes, then a linear second, ending exactly at `to`.
    EXPECT_THAT(alphas,
                ElementsAre(0.0f, FloatEq(0.25f), FloatEq(0.5f), FloatEq(0.75f), 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(label->Color().a, 1.0f);
    EXPECT_EQ(image->Color().r, 0.1f);
}

// The duration is no multiple of the frame time: after the delay frame the sums are 0.25, 0.5 and
// 0.75, and the last, past 0.7, is applied at progress exactly 1. Two frames are left over to show
// the position holds.
TEST_F(TweenWidgetsTest, APositionTweenEndsExactlyAtItsTarget) {
    auto tweener = Place<PositionTweener>();
    tweener->from = {0, 0, 0};
    tweener->to = {10, -4, 2};
    tweener->duration = 0.7f;
    Wake();
    host.RunFrames(6, 0.25f);
    EXPECT_EQ(object->Transform().LocalPosition(), (Scene::Vector3{10, -4, 2}));
}

// With loop set the run would not finish by itself in these frames, so the completion comes from
// the destruction. The scale is read after the destroying frame and must then stay put.
TEST_F(TweenWidgetsTest, ARunStopsWithItsObject) {
    auto tweener = Place<ScaleTweener>();
    tweener->playOnAwake = false;
    tweener->loop = true;
    Wake();
    bool completed = false;
    auto run = tweener->Play().Subscribe([](::Reactive::Unit) {}, [](std::exception_ptr) {},
                                         [&] { completed = true; });
    host.RunFrames(3, 0.25f);
    Scene::Destroy(*object);
    // The object lives to the end of this frame, and takes this frame's value.
    host.RunFrames(1, 0.25f);
    const auto scale = object->Transform().LocalScale();
    host.RunFrames(2, 0.25f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(object->Transform().LocalScale(), scale);
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

// 90 degrees over the default one second make 22.5 a frame: one delay frame, four up, four down
// and one at rest. The turn does not repeat 90. Angles pass through a quaternion, hence the
// tolerance.
TEST_F(TweenWidgetsTest, PingPongComesBackExactlyToFrom) {
    auto tweener = Place<RotationTweener>();
    tweener->from = 0;
    tweener->to = 90;
    tweener->pingPong = true;
    Wake();
    const auto angles = Sample(10, [&] { return object->Transform().EulerAngles().z; });
    EXPECT_THAT(angles,
                ElementsAre(FloatNear(0, 1e-3f), FloatNear(22.5f, 1e-3f), FloatNear(45, 1e-3f),
                            FloatNear(67.5f, 1e-3f), FloatNear(90, 1e-3f), FloatNear(67.5f, 1e-3f),
                            FloatNear(45, 1e-3f), FloatNear(22.5f, 1e-3f), FloatNear(0, 1e-3f),
                            FloatNear(0, 1e-3f)));
}

// A cycle of 0.5 s is two frames, giving 0.5 and 1. The 0 of the first frame belongs to the start
// delay and does not come back in later cycles.
TEST_F(TweenWidgetsTest, ALoopStartsEachCycleOneFramePastFromAndReachesTo) {
    auto tweener = Place<AlphaTweener>(true);
    tweener->loop = true;
    tweener->duration = 0.5f;
    Wake();
    const auto alphas = Sample(6, [&] { return image->Color().a; });
    EXPECT_THAT(alphas, ElementsAre(0.0f, FloatEq(0.5f), 1.0f, FloatEq(0.5f), 1.0f, FloatEq(0.5f)));
}

// The keys span times 0 to 2 while the tween lasts 0.5 s. Half the duration therefore reads the
// curve at time 1, where a straight line of slope 0.5 gives 0.5.
TEST_F(TweenWidgetsTest, TheCurveIsWalkedWholeOverTheDuration) {
    auto tweener = Place<AlphaTweener>(true);
    tweener->curve = Animation::AnimationCurve({{0, 0, 0, 0.5f}, {2, 1, 0.5f, 0}});
    tweener->duration = 0.5f;
    Wake();
    const auto alphas = Sample(3, [&] { return image->Color().a; });
    EXPECT_THAT(alphas, ElementsAre(0.0f, FloatEq(0.5f), 1.0f));
}

TEST_F(TweenWidgetsTest, PlayNowRestartsANumberTweenFromItsStart) {
    auto tweener = Place<AlphaTweener>(true);
    Wake();
    // One frame for the delay and two of movement bring alpha to 0.5.
    host.RunFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
    tweener->playNow = true;
    // The old run was ended: the new one, started before this frame's tick, holds `from` through
    // its delay in this frame and tweens from the next.
    host.RunFrames(1, 0.25f);
    EXPECT_EQ(image->Color().a, 0.0f);
    host.RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(image->Color().a, 0.25f);
    host.RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
    EXPECT_FALSE(tweener->playNow);
}

// Counts the values its runs apply in each frame.
class CountingScaleTweener : public ScaleTweener {
  public:
    int applied = 0;

  protected:
    ::Reactive::Observable<::Reactive::Unit> PlayTween() override {
        // Do runs after the base class has written the scale, so the counter rises once for each
        // value applied, whichever run it came from.
        return ScaleTweener::PlayTween().Do([this](::Reactive::Unit) { ++applied; });
    }
};

// The first run is at 0.75 and the second at 0.25 in the counted frame, so two values are applied.
// The counter is cleared beforehand because the frame that starts the second run also applies that
// run's immediate `from`. Stop() must then silence both.
TEST_F(TweenWidgetsTest, PlayNowRunsASecondVectorTweenBesideTheFirst) {
    auto tweener = Place<CountingScaleTweener>();
    Wake();
    host.RunFrames(2, 0.25f);
    tweener->playNow = true;
    host.RunFrames(1, 0.25f);
    tweener->applied = 0;
    host.RunFrames(1, 0.25f);
    EXPECT_EQ(tweener->applied, 2);
    tweener->Stop();
    tweener->applied = 0;
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(tweener->applied, 0);
}

// playNow adds a second run beside the looping first, so Stop() has two to end. The colour reached
// is compared with itself later, so its exact value does not matter.
TEST_F(TweenWidgetsTest, StopEndsEveryRunAndKeepsTheLastValue) {
    auto tweener = Place<UIColorTweener>(true);
    tweener->loop = true;
    Wake();
    tweener->playNow = true;
    host.RunFrames(3, 0.25f);
    const auto color = image->Color();
    tweener->Stop();
    host.RunFrames(3, 0.25f);
    EXPECT_EQ(image->Color(), color);
    EXPECT_EQ(label->Color(), color);
}

// Subscribing applies `from` at once, the single value counted. No value flows during the delay,
// so the stop takes effect when the delay of 1 s passes, in the fourth frame; the run then
// completes without applying `from` again.
TEST_F(TweenWidgetsTest, StopDuringTheDelayEndsTheRunWhenTheDelayPasses) {
    auto tweener = Place<CanvasGroupTweener>();
    auto group = object->AddComponent<UI::CanvasGroup>();
    tweener->playOnAwake = false;
    tweener->startDelay = 1;
    tweener->from = 0.3f;
    Wake();
    int values = 0;
    bool completed = false;
    auto run = tweener->Play().Subscribe([&](::Reactive::Unit) { ++values; },
                                         [](std::exception_ptr) {}, [&] { completed = true; });
    EXPECT_EQ(values, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    tweener->Stop();
    host.RunFrames(3, 0.25f);
    EXPECT_FALSE(completed);
    host.RunFrames(1, 0.25f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, 1);
}

// playOnAwake is off to keep a forward run out. The reverse run sets `to` immediately, repeats it
// in the delay frame and then falls by 0.25 a frame.
TEST_F(TweenWidgetsTest, PlayReverseFadesFromToBackToFrom) {
    auto tweener = Place<AlphaTweener>(true);
    tweener->playOnAwake = false;
    Wake();
    tweener->PlayReverse();
    EXPECT_EQ(image->Color().a, 1.0f);
    const auto alphas = Sample(5, [&] { return image->Color().a; });
    EXPECT_THAT(alphas, ElementsAre(1.0f, FloatEq(0.75f), FloatEq(0.5f), FloatEq(0.25f), 0.0f));
}

// One frame passes the delay and one covers the whole duration, so z stands at 40 while x still
// has its 30.
TEST_F(TweenWidgetsTest, RotationSetsTheWorldZAngleAndKeepsTheOthers) {
    auto tweener = Place<RotationTweener>();
    object->Transform().SetLocalEulerAngles({30, 0, 0});
    tweener->from = 10;
    tweener->to = 40;
    tweener->duration = 0.25f;
    Wake();
    host.RunFrames(2, 0.25f);
    const auto euler = object->Transform().EulerAngles();
    EXPECT_NEAR(euler.x, 30, 1e-3f);
    EXPECT_NEAR(euler.z, 40, 1e-3f);
}

// The curve is emptied after waking, with playOnAwake off, so the failure belongs to the explicit
// play. The exception comes straight out of that call, before any frame runs.
TEST_F(TweenWidgetsTest, ACurveWithoutKeysFailsThePlay) {
    EXPECT_THROW(CurveToFunction(Animation::AnimationCurve()), System::InvalidOperationException);
    auto tweener = Place<AlphaTweener>(true);
    tweener->playOnAwake = false;
    Wake();
    tweener->curve = Animation::AnimationCurve();
    EXPECT_THROW(tweener->PlayWithSubscription(), System::InvalidOperationException);
}

}  // namespace
}  // namespace Norvale::Rx::VantaDelivery::Widgets
