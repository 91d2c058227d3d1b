/*
 * Checks when an observed clip starts, ends and delivers, using a scene host whose time moves only
 * as the tests run frames. The fixture puts a two-second and a one-second clip on one animation.
 * Subscribers write into a shared journal, so a single comparison covers both what arrived and in
 * which order. Frames last 0.25 s, so the one-second clip reaches its end on the fourth.
 */
#include "core/rx/AnimationObservable.h"
#include "core/rx/ObservableAnimationTrigger.h"
#include "core/rx/PlayAsObservable.h"
#include "host/scene/SceneHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::VantaReactiveX::Observables {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnimationObservableTest : public ::testing::Test {
  protected:
    AnimationObservableTest() {
        object = host.World().CreateObject("Chest");
        animation = object->AddComponent<Animation::Animation>();
        idle = std::make_shared<Animation::AnimationClip>("Idle", 2.0f, true);
        open = std::make_shared<Animation::AnimationClip>("Open", 1.0f);
        animation->AddClip(idle);
        animation->AddClip(open);
    }

    // Subscribes and writes "<tag>:next" and "<tag>:done" into the journal.
    Reactive::DisposablePtr Watch(const Reactive::Observable<Reactive::Unit>& stream,
                                  const std::string& tag) {
        // Errors leave no journal entry, so an empty journal alone does not rule one out.
        return stream.Subscribe([this, tag](Reactive::Unit) { journal.push_back(tag + ":next"); },
                                [](std::exception_ptr) {},
                                [this, tag] { journal.push_back(tag + ":done"); });
    }

    // Matches the literal name instead of the trigger's constant, so renaming the constant makes
    // the count drop to 0 and the test fail.
    static int EndEvents(const Animation::AnimationClip& clip) {
        int count = 0;
        for (const auto& event : clip.Events()) count += event.functionName == "RxEnd" ? 1 : 0;
        return count;
    }

    // Declared first so that it is destroyed last, after the pointers below have been released.
    Host::ScopedSceneHost host;
    std::shared_ptr<Scene::GameObject> object;
    std::shared_ptr<Animation::Animation> animation;
    std::shared_ptr<Animation::AnimationClip> idle;
    std::shared_ptr<Animation::AnimationClip> open;
    std::vector<std::string> journal;
};

TEST_F(AnimationObservableTest, PlaysTheNamedClipWhenSubscribedAndEndsAtItsEnd) {
    animation->Play("Idle");
    auto stream = VantaRxExtensions::PlayAsObservable(animation, "Open");
    // Building the stream leaves the running clip alone, though the event and the trigger are
    // already in place before anyone subscribes.
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    ASSERT_EQ(open->Events().size(), 1u);
    EXPECT_FLOAT_EQ(open->Events().front().time, 1.0f);
    EXPECT_NE(object->GetComponent<ObservableAnimationTrigger>(), nullptr);

    auto handle = Watch(stream, "a");
    EXPECT_TRUE(animation->IsPlaying("Open"));
    // Three frames reach 0.75 s, short of the end; the next one reaches 1.0 s and fires the event.
    host.RunFrames(3, 0.25f);
    EXPECT_THAT(journal, IsEmpty());
    host.RunFrames(1, 0.25f);
    EXPECT_THAT(journal, ElementsAre("a:next", "a:done"));
}

TEST_F(AnimationObservableTest, AnUnknownClipYieldsAtOnceAndPlaysNothing) {
    animation->Play("Idle");
    // The lookup is case-sensitive: "open" does not find "Open". The missing trigger below shows
    // that no AnimationObservable was built, as its constructor would have added one.
    auto handle = Watch(VantaRxExtensions::PlayAsObservable(animation, "open"), "a");
    EXPECT_THAT(journal, ElementsAre("a:next", "a:done"));
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    EXPECT_EQ(object->GetComponent<ObservableAnimationTrigger>(), nullptr);
}

TEST_F(AnimationObservableTest, AClipGetsOneEndEventAndOneTriggerHowEverManyObservables) {
    AnimationObservable first(open, animation);
    AnimationObservable second(open, animation);
    EXPECT_EQ(EndEvents(*open), 1);
    EXPECT_EQ(object->GetComponents<ObservableAnimationTrigger>().size(), 1u);
}

TEST_F(AnimationObservableTest, SubscribingAgainRestartsTheClipAndBothEndTogether) {
    auto stream = VantaRxExtensions::PlayAsObservable(animation, "Open");
    auto first = Watch(stream, "a");
    host.RunFrames(2, 0.25f);
    // The second subscription comes at 0.5 s and rewinds the clip. Two more frames make 1.0 s
    // since the first subscription but only 0.5 s of the new run, so nothing arrives yet. After
    // another two both end, the earlier subscriber receiving its value and completion before the
    // later one.
    auto second = Watch(stream, "b");
    host.RunFrames(2, 0.25f);
    EXPECT_THAT(journal, IsEmpty());
    host.RunFrames(2, 0.25f);
    EXPECT_THAT(journal, ElementsAre("a:next", "a:done", "b:next", "b:done"));
}

TEST_F(AnimationObservableTest, DisposingStopsTheDeliveriesButNotTheClip) {
    auto handle = Watch(VantaRxExtensions::PlayAsObservable(animation, "Open"), "a");
    handle->Dispose();
    host.RunFrames(2, 0.25f);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    // These frames carry the clip past its end at 1.0 s, where an undisposed subscription would
    // have delivered.
    host.RunFrames(2, 0.25f);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AnimationObservableTest, ADestroyedTriggerCompletesItsWaitingListenersWithoutAValue) {
    auto handle = Watch(VantaRxExtensions::PlayAsObservable(animation, "Open"), "a");
    host.World().Destroy(*object->GetComponent<ObservableAnimationTrigger>());
    // Only 0.25 s has been played, so the completion can come only from the trigger's destruction,
    // not from the end event.
    host.RunFrames(1, 0.25f);
    EXPECT_THAT(journal, ElementsAre("a:done"));
}

}  // namespace
}  // namespace Norvale::VantaReactiveX::Observables
