/*
 * Tests curves, gradients, the clip player and the animator. The curve and gradient tests call
 * Evaluate directly. The others put components into the fixture's own World and step it with
 * Frames, so that time advances by chosen amounts through the same Update path as in play.
 * Receiver and the event listeners record what they hear in order, and the expectations compare
 * those records.
 */
#include "platform_if/animation/Animation.h"
#include "platform_if/animation/AnimationCurve.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/animation/Gradient.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Animation {
namespace {

using Scene::Color;
using ::testing::ElementsAre;

TEST(AnimationCurveTest, DefaultTweenCurveIsTheExactIdentityAtItsEndsAndLinearBetween) {
    const AnimationCurve curve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    EXPECT_EQ(curve.Evaluate(0), 0.0f);
    EXPECT_EQ(curve.Evaluate(1), 1.0f);
    for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f);
    EXPECT_EQ(curve.Evaluate(-3), 0.0f);  // held before the first key
    EXPECT_EQ(curve.Evaluate(7), 1.0f);   // and after the last
}

TEST(AnimationCurveTest, HermiteSegmentsFollowTheirTangentsAndStepsHold) {
    // Flat tangents give the smoothstep 3t^2 - 2t^3 between two keys.
    const AnimationCurve ease({{0, 0, 0, 0}, {2, 10, 0, 0}});
    // On a span of 2, time 0.5 is t = 0.25, so t^2 is 0.0625 and t^3 is 0.015625, and the expected
    // value is 1.5625.
    EXPECT_NEAR(ease.Evaluate(0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
    EXPECT_NEAR(ease.Evaluate(1), 5, 1e-5f);
    const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 2, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // The slope is (6 - 2) / 2 = 2, so one unit after the start the value is 2 + 2 = 4.
    EXPECT_EQ(AnimationCurve::Linear(0, 2, 2, 6).Evaluate(1), 4.0f);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparatelyAndClamps) {
    // The alpha keys end at 0.5 while the colour keys run to 1. At 0.25 the colour is a quarter of
    // the way and the alpha half of the way; at 1 the alpha is still held at its last key's 0.
    const Gradient gradient({{Color(0, 0, 0), 0}, {Color(1, 1, 1), 1}}, {{1, 0}, {0, 0.5f}});
    const Color middle = gradient.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(middle.r, 0.25f);
    EXPECT_FLOAT_EQ(middle.a, 0.5f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(1).a, 0);
    EXPECT_FLOAT_EQ(gradient.Evaluate(-0.5f).r, 0);
    EXPECT_FLOAT_EQ(gradient.Evaluate(2).g, 1);
    // In Fixed mode a key's colour holds until the next key's time: 0.7 is still red, and blue
    // starts at 1.
    Gradient fixed({{Color(1, 0, 0), 0.5f}, {Color(0, 0, 1), 1}}, {}, Gradient::Mode::Fixed);
    EXPECT_FLOAT_EQ(fixed.Evaluate(0.7f).r, 1);
    EXPECT_FLOAT_EQ(fixed.Evaluate(1).b, 1);
}

class Receiver : public Scene::Component, public IAnimationEventReceiver {
  public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back(event.functionName);
    }
};

class AnimationWorldTest : public ::testing::Test {
  protected:
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            world.UpdatePass(dt);
            world.EndOfFrame();
        }
    }
    // The world must be declared before current, which takes a reference to it; destruction in
    // reverse order then ends the scoped registration first.
    Scene::World world;
    Scene::ScopedCurrentWorld current{world};
};

TEST_F(AnimationWorldTest, ClipEventsFireWhenPlaybackReachesThemAndTheClipStopsAtItsEnd) {
    auto object = world.CreateObject("Reveal");
    auto receiver = object->AddComponent<Receiver>();
    auto animation = object->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("Open", 1.0f);
    clip->AddEvent({0, "Begin"});
    clip->AddEvent({0.5f, "Half"});
    clip->AddEvent({1, "RxEnd"});
    animation->AddClip(clip);
    EXPECT_FALSE(animation->Play("Missing"));
    ASSERT_TRUE(animation->Play("Open"));

    Frames(1, 0.25f);
    EXPECT_THAT(receiver->heard, ElementsAre("Begin"));
    // The clip now stands at exactly 0.5, which shows that an event fires when its time is
    // reached, not only when it is passed.
    Frames(1, 0.25f);
    EXPECT_THAT(receiver->heard, ElementsAre("Begin", "Half"));
    EXPECT_TRUE(animation->IsPlaying("Open"));
    // These frames move the clip from 0.5 to 0.8 and then to 1.1, past its length of 1. The event
    // placed right at the end must still be heard before playback stops.
    Frames(2, 0.3f);
    EXPECT_THAT(receiver->heard, ElementsAre("Begin", "Half", "RxEnd"));
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationWorldTest, LoopingClipWrapsAndFiresAgain) {
    auto object = world.CreateObject("Spinner");
    auto receiver = object->AddComponent<Receiver>();
    auto animation = object->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("Spin", 1.0f, true);
    clip->AddEvent({0.5f, "Tick"});
    animation->AddClip(clip);
    animation->Play();
    Frames(5, 0.6f);  // 3.0 s: ticks at 0.5, 1.5, 2.5
    EXPECT_EQ(receiver->heard.size(), 3u);
    // Three seconds are three whole lengths of the clip, so the position is back near 0; the
    // tolerance covers float rounding of 0.6.
    EXPECT_NEAR(animation->Time(), 0, 1e-5f);
}

// Neither state has a clip, so their own lengths and loop flags apply: Idle loops over 1 s and
// Close runs once for 0.5 s. Idle leaves only with "close" set and "locked" clear, and Close
// leaves the machine when its normalized time reaches 1.
std::shared_ptr<AnimatorController> PopupController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Popup";
    controller->states = {{"Idle", nullptr, 1, true}, {"Close", nullptr, 0.5f, false}};
    controller->parameters = {{"close", ParameterType::Trigger}, {"locked", ParameterType::Bool}};
    controller->transitions = {
        {"Idle",
         "Close",
         {{AnimatorCondition::Mode::If, "close"}, {AnimatorCondition::Mode::IfNot, "locked"}}},
        {"Close", AnimatorController::kExitState, {}, 1.0f},
    };
    return controller;
}

TEST_F(AnimationWorldTest, TriggersDriveTransitionsAndObserversHearEntryUpdatesAndExits) {
    auto animator = world.CreateObject("Popup")->AddComponent<Animator>();
    animator->SetController(PopupController());
    std::vector<std::string> heard;
    animator->OnStateEnter().AddListener(
        [&](const AnimatorStateInfo& s) { heard.push_back("enter " + s.name); });
    animator->OnStateExit().AddListener(
        [&](const AnimatorStateInfo& s) { heard.push_back("exit " + s.name); });
    animator->OnStateMachineExit().AddListener([&] { heard.push_back("machine exit"); });
    std::vector<float> idleTimes;
    animator->OnStateUpdate().AddListener([&](const AnimatorStateInfo& s) {
        if (s.IsName("Idle")) idleTimes.push_back(s.normalizedTime);
    });

    // The listeners were added after SetController, yet they hear Idle's entry, because the
    // animator reports it in its first step.
    Frames(3, 0.4f);
    EXPECT_THAT(heard, ElementsAre("enter Idle"));
    ASSERT_EQ(idleTimes.size(), 3u);
    EXPECT_NEAR(idleTimes[2], 0.2f, 1e-5f);  // 1.2 wrapped: the looping state started over

    animator->SetBool("locked", true);
    animator->SetTrigger("close");
    // The trigger is set but "locked" blocks the transition, so nothing is consumed.
    Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->IsTriggerSet("close"));  // kept until a transition takes it

    // Setting by hash must reach the same parameter that was set by name above.
    animator->SetBool(Animator::StringToHash("locked"), false);
    Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("Close"));
    EXPECT_FALSE(animator->IsTriggerSet("close"));
    EXPECT_EQ(animator->TriggerSetCount("close"), 1);

    // Each frame adds 0.25 / 0.5 = 0.5 to Close's normalized time, so the second one reaches the
    // exit time of 1. The machine then reports its exit and starts again in Idle within that same
    // frame.
    Frames(2, 0.25f);
    EXPECT_THAT(heard, ElementsAre("enter Idle", "exit Idle", "enter Close", "exit Close",
                                   "machine exit", "enter Idle"));
}

TEST_F(AnimationWorldTest, ControllersNamingUnknownStatesAreRefused) {
    auto animator = world.CreateObject("A")->AddComponent<Animator>();
    auto broken = PopupController();
    broken->transitions.push_back({"Idle", "Nowhere", {{AnimatorCondition::Mode::If, "close"}}});
    EXPECT_THROW(animator->SetController(broken), System::ArgumentException);
    // The refusal comes before the controller is stored, so the animator still has none.
    EXPECT_FALSE(animator->HasStateMachineObserver());
}

}  // namespace
}  // namespace Norvale::Animation
