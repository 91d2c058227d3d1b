/*
 * Runs the transitions on bare scene objects with a hand-run frame loop and compares positions,
 * sibling order and opacities at chosen moments. Start and completion actions and the background
 * streams write into one journal, whose order shows what ended first. The overlay background and
 * the list of overlay ids are read through static functions of DefaultOverlayTransition, so they
 * belong to no single instance, and the adapter's background shows up there too.
 */
#include "host/scene/SceneHost.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/ui/CanvasGroup.h"
#include "toolkit/navigator/DefaultNavigationTransition.h"
#include "toolkit/navigator/DefaultOverlayTransition.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"
#include "toolkit/navigator/EmptyTransition.h"
#include "toolkit/navigator/FadeTransition.h"
#include "toolkit/navigator/OverlayTransitionAdapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Norvale::Scene::GameObject;
using Norvale::Scene::Vector3;
using Package::ViewNavigator::Domain::DefaultNavigationTransition;
using Package::ViewNavigator::Domain::EmptyTransition;
using Package::ViewNavigator::Domain::FadeTransition;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ViewNavigator::Domain::DefaultOverlayTransition;
using ViewNavigator::Domain::EmptyOverlayTransition;
using ViewNavigator::Domain::OverlayTransitionAdapter;

class TransitionsTest : public ::testing::Test {
  protected:
    TransitionsTest() {
        // Parenting in this order gives A sibling index 0 and B index 1, the starting point of the
        // order checks; a later sibling lies in front.
        for (auto* view : {&a, &b})
            view->get()->Transform().SetParent(&navigator->Transform(), false);
    }
    // Every tween a test started runs out before its frame loop goes.
    ~TransitionsTest() override {
        // These 0.5 s outlast the longest duration that the tests pass, 0.35 s. The actions reach
        // the journal through the fixture, so they have to finish while it still exists.
        host.RunFrames(5, 0.1f);
        for (const auto& subscription : subscriptions) subscription->Dispose();
    }

    std::shared_ptr<GameObject> View(const char* name) {
        auto view = host.World().CreateUIObject(name);
        // SetOpacity silently skips an object without this group, so a fade would leave nothing to
        // check.
        view->AddComponent<Norvale::UI::CanvasGroup>();
        return view;
    }
    Package::ViewNavigator::Domain::TransitionAction Note(const std::string& what) {
        return [this, what] { journal.push_back(what); };
    }
    static Vector3 Position(const std::shared_ptr<GameObject>& o) {
        return o->Transform().LocalPosition();
    }
    static float Opacity() { return DefaultOverlayTransition::OverlayImage()->Color().a; }
    // Subscribes to a background stream, noting its unit and completion.
    void Watch(const Reactive::Observable<Reactive::Unit>& stream, const std::string& name) {
        // An error leaves no entry, so a failed stream shows only as a missing "done". A stream
        // that finishes during Subscribe has written its entries before the handle is stored.
        subscriptions.push_back(stream.Subscribe(
            [this, name](const Reactive::Unit&) { journal.push_back(name); },
            [](std::exception_ptr) {}, [this, name] { journal.push_back(name + " done"); }));
    }

    // Declared first because the initialisers below create their objects in its world. For the
    // same reason it is destroyed last, after the objects and subscriptions that depend on it.
    Norvale::Host::ScopedSceneHost host;
    std::shared_ptr<GameObject> navigator = View("Navigator");
    std::shared_ptr<GameObject> a = View("A");
    std::shared_ptr<GameObject> b = View("B");
    std::vector<std::string> journal;
    std::vector<Reactive::DisposablePtr> subscriptions;
};

TEST_F(TransitionsTest, ScreenSlideInPushesTheOldScreenLeftAndCompletesWhenTheNewOneArrives) {
    DefaultNavigationTransition slide(1152, 0.2f);
    // B starts at the back so that index 1 afterwards proves that the slide raised it.
    b->Transform().SetAsFirstSibling();
    slide.In(a, b, Note("start"), Note("complete"));
    EXPECT_THAT(journal, ElementsAre("start"));
    EXPECT_EQ(Position(b), (Vector3{1152, 0, 0}));
    EXPECT_EQ(b->Transform().GetSiblingIndex(), 1);
    // Halfway through the 0.2 s both views have gone half of 1152: A from 0 to -576, B from 1152
    // to 576.
    host.RunFrames(1, 0.1f);
    EXPECT_EQ(Position(a), (Vector3{-576, 0, 0}));
    EXPECT_EQ(Position(b), (Vector3{576, 0, 0}));
    host.RunFrames(1, 0.1f);
    EXPECT_EQ(Position(a), (Vector3{-1152, 0, 0}));
    EXPECT_EQ(Position(b), (Vector3{0, 0, 0}));
    EXPECT_THAT(journal, ElementsAre("start", "complete"));
}

TEST_F(TransitionsTest, ScreenSlideOutBringsTheLowerScreenBackFromTheLeftInFront) {
    DefaultNavigationTransition slide(1000, 0.2f);
    // The first argument is the view that leaves: B goes from 0 to 1000 while A comes in from
    // -1000. A was at index 0, so index 1 means that it was raised.
    slide.Out(b, a, Note("start"), Note("complete"));
    EXPECT_EQ(Position(a), (Vector3{-1000, 0, 0}));
    EXPECT_EQ(a->Transform().GetSiblingIndex(), 1);
    host.RunFrames(2, 0.1f);
    EXPECT_EQ(Position(b), (Vector3{1000, 0, 0}));
    EXPECT_EQ(Position(a), (Vector3{0, 0, 0}));
    EXPECT_THAT(journal, ElementsAre("start", "complete"));
}

TEST_F(TransitionsTest, OverlaySlidesUpFromBelowAndDownOutLoggingEachDismissal) {
    std::vector<std::string> logged;
    auto hook = Engine::ConsoleLog::Subscribe(
        [&](const Engine::LogMessage& m) { logged.push_back(m.Text); });
    DefaultOverlayTransition overlay(2048, 0.2f);
    overlay.In(nullptr, b, Note("start"), Note("shown"));
    EXPECT_EQ(Position(b), (Vector3{0, -2048, 0}));
    host.RunFrames(2, 0.1f);
    EXPECT_EQ(Position(b), (Vector3{0, 0, 0}));
    overlay.Out(b, a, Note("out start"), Note("dismissed"));
    host.RunFrames(2, 0.1f);
    EXPECT_EQ(Position(b), (Vector3{0, -2048, 0}));
    EXPECT_EQ(Position(a), (Vector3{0, 0, 0}));
    EXPECT_THAT(journal, ElementsAre("start", "shown", "out start", "dismissed"));
    // One In and one Out have run by now and the line may occur only once, so showing an overlay
    // must not write it.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Starting transition"), 1);
}

TEST_F(TransitionsTest, BackgroundFadesInStretchedBehindTheOverlayAndOutToDestruction) {
    DefaultOverlayTransition overlay(2048, 0.2f);
    Watch(overlay.FadeInBackground("7", navigator), "in");
    auto image = DefaultOverlayTransition::OverlayImage();
    ASSERT_NE(image, nullptr);
    auto object = image->GameObject();
    EXPECT_EQ(object->Name(), "_OverlayBackgroundTransition");
    EXPECT_EQ(object->Transform().Parent(), &navigator->Transform());
    EXPECT_EQ(object->Transform().GetSiblingIndex(), 2);
    EXPECT_EQ(object->GetRectTransform()->AnchorMax(), (Norvale::Scene::Vector2{1, 1}));
    EXPECT_EQ(Opacity(), 0.0f);
    // The background takes half the slide's duration and stops at opacity 0.8. With 0.2 s the fade
    // lasts 0.1 s, so 0.05 s gives 0.4 and 0.1 s gives 0.8.
    host.RunFrames(1, 0.05f);
    EXPECT_THAT(Opacity(), FloatNear(0.4f, 1e-6f));
    host.RunFrames(1, 0.05f);
    EXPECT_THAT(Opacity(), FloatNear(0.8f, 1e-6f));
    EXPECT_THAT(journal, ElementsAre("in", "in done"));
    EXPECT_THAT(DefaultOverlayTransition::CurrentOverlayViews(), ElementsAre("7"));

    Watch(overlay.FadeOutBackground(), "out");
    host.RunFrames(1, 0.05f);
    EXPECT_THAT(Opacity(), FloatNear(0.4f, 1e-6f));
    host.RunFrames(1, 0.05f);
    EXPECT_THAT(journal, ElementsAre("in", "in done", "out", "out done"));
    EXPECT_EQ(DefaultOverlayTransition::OverlayImage(), nullptr);
    EXPECT_FALSE(object->IsAlive());
    EXPECT_TRUE(DefaultOverlayTransition::CurrentOverlayViews().empty());
}

TEST_F(TransitionsTest, DismissingBeforeTheFadeInEndsFadesOutFromFullOpacity) {
    DefaultOverlayTransition overlay(2048, 0.2f);
    Watch(overlay.FadeInBackground("1", navigator), "in");
    host.RunFrames(1, 0.05f);
    auto object = DefaultOverlayTransition::OverlayImage()->GameObject();
    // The fade-in has only reached 0.4, but the fade-out starts from 0.8. A quarter of its 0.1 s
    // later that makes 0.6, where a start from 0.4 would make 0.3.
    Watch(overlay.FadeOutBackground(), "out");
    host.RunFrames(1, 0.025f);
    // Both tweens write the colour in the same frame; the fade-out, subscribed later, writes last.
    EXPECT_THAT(Opacity(), FloatNear(0.6f, 1e-6f));
    host.RunFrames(3, 0.025f);
    EXPECT_FALSE(object->IsAlive());
    EXPECT_EQ(DefaultOverlayTransition::OverlayImage(), nullptr);
}

TEST_F(TransitionsTest, ANewOverlayDuringTheFadeOutCancelsItAndStartsAFreshBackground) {
    DefaultOverlayTransition overlay(2048, 0.2f);
    Watch(overlay.FadeInBackground("1", navigator), "in 1");
    host.RunFrames(2, 0.05f);
    auto old = DefaultOverlayTransition::OverlayImage()->GameObject();
    Watch(overlay.FadeOutBackground(), "out");
    host.RunFrames(1, 0.05f);
    // The old background is halfway out, at 0.4, and is not taken over: the new overlay gets
    // another object, which starts from 0.
    Watch(overlay.FadeInBackground("2", navigator), "in 2");
    auto fresh = DefaultOverlayTransition::OverlayImage();
    EXPECT_NE(fresh->GameObject(), old);
    EXPECT_EQ(fresh->Color().a, 0.0f);
    host.RunFrames(3, 0.05f);
    EXPECT_FALSE(old->IsAlive());
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_THAT(Opacity(), FloatNear(0.8f, 1e-6f));
    // The cancelled fade-out ends without its unit, so that its subscriber lets go of it.
    EXPECT_THAT(journal, ElementsAre("in 1", "in 1 done", "out done", "in 2", "in 2 done"));
}

TEST_F(TransitionsTest, TheBackgroundFollowsTheNewestOverlayDownTheStack) {
    DefaultOverlayTransition overlay(2048, 0.2f);
    Watch(overlay.FadeInBackground("first", navigator), "in");
    overlay.In(nullptr, a, {}, {});  // the first overlay is raised above the background
    auto background = DefaultOverlayTransition::OverlayImage()->GameObject();
    // After the first overlay the children are B, background, A. This call moves the background to
    // the end, giving B, A, background, and raising B then gives A, background, B.
    Watch(overlay.FadeInBackground("second", navigator), "in 2");
    overlay.In(nullptr, b, {}, {});
    auto order = [&] {
        std::string names;
        for (auto* child : navigator->Transform().Children())
            names += child->GameObject().Name() + " ";
        return names;
    };
    EXPECT_EQ(order(), "A _OverlayBackgroundTransition B ");
    // One overlay is left, so the background is not removed but moves beneath A at once, without a
    // frame. Only the next call, which takes the last id away, lets it fade out and be destroyed.
    Watch(overlay.FadeOutBackground(), "out 2");
    EXPECT_EQ(order(), "_OverlayBackgroundTransition A B ");
    EXPECT_THAT(DefaultOverlayTransition::CurrentOverlayViews(), ElementsAre("first"));
    Watch(overlay.FadeOutBackground(), "out 1");
    host.RunFrames(3, 0.05f);
    EXPECT_FALSE(background->IsAlive());
}

TEST_F(TransitionsTest, FadingOutWithoutABackgroundForgetsTheIdsAndCompletesAtOnce) {
    DefaultOverlayTransition overlay;
    Watch(overlay.FadeInBackground("1", navigator), "in");
    // The background goes without the transition being told, and the short frame lets that take
    // effect. The fade-out then has nothing to animate and ends without a frame; the interrupted
    // fade-in has written neither of its entries.
    Norvale::Scene::Destroy(*DefaultOverlayTransition::OverlayImage()->GameObject());
    host.RunFrames(1, 0.01f);
    Watch(overlay.FadeOutBackground(), "out");
    EXPECT_THAT(journal, ElementsAre("out", "out done"));
    EXPECT_TRUE(DefaultOverlayTransition::CurrentOverlayViews().empty());
}

TEST_F(TransitionsTest, EmptyTransitionsFinishBeforeReturningAndRaiseTheComingView) {
    EmptyTransition screens;
    b->Transform().SetAsFirstSibling();
    // No frame runs in this test, so every entry must be written before the call returns. The view
    // raised is the second argument: B here, and A in the overlay's In below.
    screens.Out(a, b, Note("start"), Note("complete"));
    EXPECT_THAT(journal, ElementsAre("start", "complete"));
    EXPECT_EQ(b->Transform().GetSiblingIndex(), 1);

    EmptyOverlayTransition overlays;
    overlays.In(nullptr, a, Note("start"), Note("complete"));
    EXPECT_EQ(a->Transform().GetSiblingIndex(), 1);
    Watch(overlays.FadeInBackground("1", navigator), "in");
    Watch(overlays.FadeOutBackground(), "out");
    EXPECT_THAT(journal, ElementsAre("start", "complete", "start", "complete", "in", "in done",
                                     "out", "out done"));
    EXPECT_EQ(DefaultOverlayTransition::OverlayImage(), nullptr);
}

TEST_F(TransitionsTest, CrossFadeSwapsGroupOpacitiesWithoutMovingAnything) {
    FadeTransition fade(0.35f);
    // With a position other than 0, a transition that reset or slid the view would be noticed.
    a->Transform().SetLocalPosition({5, 0, 0});
    fade.In(a, b, Note("start"), Note("complete"));
    auto alpha = [](const std::shared_ptr<GameObject>& o) {
        return o->GetComponent<Norvale::UI::CanvasGroup>()->Alpha();
    };
    EXPECT_EQ(alpha(a), 1.0f);
    EXPECT_EQ(alpha(b), 0.0f);
    host.RunFrames(1, 0.175f);
    EXPECT_THAT(alpha(a), FloatNear(0.5f, 1e-6f));
    EXPECT_THAT(alpha(b), FloatNear(0.5f, 1e-6f));
    host.RunFrames(1, 0.175f);
    EXPECT_EQ(alpha(a), 0.0f);
    EXPECT_EQ(alpha(b), 1.0f);
    EXPECT_THAT(journal, ElementsAre("start", "complete"));
    EXPECT_EQ(Position(a), (Vector3{5, 0, 0}));
}

TEST_F(TransitionsTest, AdapterSlidesAsItsScreenTransitionOverTheSharedBackground) {
    OverlayTransitionAdapter adapter(std::make_shared<DefaultNavigationTransition>(100, 0.2f));
    Watch(adapter.FadeInBackground("1", navigator), "in");
    // The view starts at 100 on the right, as the wrapped screen transition places it, not below
    // as with the default overlay. There is no leaving view, and completion must still wait until
    // B has arrived.
    adapter.In(nullptr, b, Note("start"), Note("complete"));
    EXPECT_EQ(Position(b), (Vector3{100, 0, 0}));
    EXPECT_NE(DefaultOverlayTransition::OverlayImage(), nullptr);
    host.RunFrames(2, 0.1f);
    EXPECT_THAT(journal, ElementsAre("start", "in", "in done", "complete"));
    EXPECT_THAT(DefaultOverlayTransition::CurrentOverlayViews(), ElementsAre("1"));
}

}  // namespace
