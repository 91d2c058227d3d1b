/*
 * Exercises throttled button clicks and clip-end streams inside a hosted scene. The tests move
 * time forward in chosen steps through the host, so click windows and clip ends fall at known
 * moments. The animation tests share a fixture with one object holding an "Idle" and an "Open"
 * clip.
 */
#include "core/rx/AnimationObservable.h"
#include "core/rx/ButtonExtensions.h"
#include "host/scene/SceneHost.h"
#include "platform_if/rx/TestRecorder.h"
#include "platform_if/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using namespace Norvale;
using namespace std::chrono_literals;
using Rx::Testing::Events;
using Rx::Testing::Recorder;

TEST(ButtonExtensions, OnlyTheFirstClickOfEachWindowPasses) {
    Host::ScopedSceneHost host;
    auto button = host.World().CreateUIObject("Play")->AddComponent<UI::Button>();
    int clicks = 0;
    auto handle = VantaReactiveX::ButtonExtensions::OnClickThrottleFirst(button).Subscribe(
        [&](Rx::Unit) { ++clicks; });
    button->Click();  // 0 s
    host.Loop().AdvanceTime(400ms);
    button->Click();  // 0.4 s: inside the window
    // This brings the time to 0.4 + 0.8 = 1.2 s, past the window that the click at 0 s opened.
    host.Loop().AdvanceTime(800ms);
    button->Click();  // 1.2 s
    EXPECT_EQ(clicks, 2);
    handle->Dispose();
    // Disposing the subscription must also take its listener off the button, or each one would
    // leave a handler behind.
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

TEST(ButtonExtensions, IntervalOverloadsUseTheirOwnWindow) {
    Host::ScopedSceneHost host;
    auto button = host.World().CreateUIObject("Play")->AddComponent<UI::Button>();
    int clicks = 0;
    // The default window drops a click after 0.4 s, so counting one after only 0.3 s shows that
    // 0.25 is in force.
    auto handle = VantaReactiveX::ButtonExtensions::OnClickThrottleFirst(button, 0.25f)
                      .Subscribe([&](Rx::Unit) { ++clicks; });
    button->Click();
    host.Loop().AdvanceTime(300ms);
    button->Click();
    EXPECT_EQ(clicks, 2);
}

class AnimationStreams : public ::testing::Test {
  protected:
    AnimationStreams() {
        auto object = host.World().CreateObject("Door");
        animation = object->AddComponent<Animation::Animation>();
        // The length of one second is what the frame steps in the tests below are measured
        // against.
        clip = std::make_shared<Animation::AnimationClip>("Open", 1.0f);
        animation->AddClip(std::make_shared<Animation::AnimationClip>("Idle", 5.0f, true));
        animation->AddClip(clip);
    }

    std::size_t EndEvents() const {
        std::size_t count = 0;
        // Counts only the end marker that the observable adds to the clip, so other events would
        // not disturb the result.
        for (const auto& event : clip->Events()) count += event.functionName == "RxEnd" ? 1 : 0;
        return count;
    }

    // Declared first and so destroyed last, after the handles to the animation and clip have been
    // released.
    Host::ScopedSceneHost host;
    std::shared_ptr<Animation::Animation> animation;
    std::shared_ptr<Animation::AnimationClip> clip;
};

TEST_F(AnimationStreams, PlaysTheNamedClipAndDeliversOneUnitAtItsEnd) {
    auto stream = VantaReactiveX::VantaRxExtensions::PlayAsObservable(animation, "Open");
    // Building the stream must not start the clip; playback begins with the subscription.
    EXPECT_FALSE(animation->IsPlaying());
    Recorder<Rx::Unit> r(stream);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    // Three frames reach 0.9 s, just short of the end; the fourth reaches 1.2 s and passes it.
    host.RunFrames(3, 0.3f);
    EXPECT_TRUE(r.events().empty());
    host.RunFrames(1, 0.3f);
    EXPECT_EQ(r.events(), (Events{"()", "done"}));
}

TEST_F(AnimationStreams, UnknownClipNameGivesOneUnitAtOnceAndPlaysNothing) {
    animation->Play("Idle");
    // Clip names are case-sensitive: "open" does not match "Open". The unit still arrives, so a
    // caller waiting for the end is not left hanging.
    Recorder<Rx::Unit> r(VantaReactiveX::VantaRxExtensions::PlayAsObservable(animation, "open"));
    EXPECT_EQ(r.events(), (Events{"()", "done"}));
    EXPECT_TRUE(animation->IsPlaying("Idle"));
}

TEST_F(AnimationStreams, TheEndEventIsAddedOnceForEveryObservableOfTheClip) {
    // Nothing subscribes here: construction alone adds the end event and the trigger component,
    // and the second observable must reuse both.
    VantaReactiveX::Observables::AnimationObservable first(clip, animation);
    VantaReactiveX::Observables::AnimationObservable second(clip, animation);
    EXPECT_EQ(EndEvents(), 1u);
    EXPECT_EQ(animation->GameObject()
                  ->GetComponents<VantaReactiveX::Observables::ObservableAnimationTrigger>()
                  .size(),
              1u);
}

TEST_F(AnimationStreams, ASecondSubscriptionRestartsTheClipAndBothHearItsEnd) {
    auto stream = VantaReactiveX::VantaRxExtensions::PlayAsObservable(animation, "Open");
    Recorder<Rx::Unit> first(stream);
    // The clip is at 0.6 s when the second subscription restarts it. Without the restart, the next
    // frame would reach 1.2 s and end it.
    host.RunFrames(1, 0.6f);
    Recorder<Rx::Unit> second(stream);
    host.RunFrames(1, 0.6f);
    EXPECT_TRUE(first.events().empty());  // restarted: 0.6 s into the new run
    host.RunFrames(1, 0.6f);
    EXPECT_EQ(first.events(), (Events{"()", "done"}));
    EXPECT_EQ(second.events(), (Events{"()", "done"}));
}

TEST_F(AnimationStreams, DestroyingTheTriggerCompletesWaitingSubscribers) {
    Recorder<Rx::Unit> r(VantaReactiveX::VantaRxExtensions::PlayAsObservable(animation, "Open"));
    host.World().Destroy(*animation->GameObject());
    host.RunFrames(1, 0.1f);
    // Completion without a unit tells a destroyed object from a finished clip; the single 0.1 s
    // frame is too short for the clip to have ended.
    EXPECT_EQ(r.events(), (Events{"done"}));
}

}  // namespace
