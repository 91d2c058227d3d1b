/*
 * Checks the navigator by the lifecycle calls its views record, written as "A.Load" and read back
 * with Take, which yields what was recorded since the last call. Navigators with instant
 * transitions finish each operation inside the call; those with held transitions queue their
 * steps, so a test can tell what happens at the call from what happens at completion. The cases go
 * from building through plain traces and one long session to the choice of transition, overlay
 * backgrounds, the real slides run frame by frame, and navigators inside navigators.
 */
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/ui/CanvasGroup.h"
#include "testing/NavigatorTestSupport.h"
#include "toolkit/navigator/DefaultNavigationTransition.h"
#include "toolkit/navigator/DefaultOverlayTransition.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"
#include "toolkit/navigator/EmptyTransition.h"
#include "toolkit/navigator/Navigator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Testing {
namespace {

using Package::ViewNavigator::Domain::Navigator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::ViewNavigator::Domain::View;

// NavigatorStack wants pointers to the base View, and a vector of TracedView pointers does not
// convert to that as a whole; the range constructor converts them one by one.
std::vector<std::shared_ptr<View>> Stack(std::initializer_list<std::shared_ptr<TracedView>> views) {
    return {views.begin(), views.end()};
}

class NavigatorTest : public NavigatorFixture {};

// --- Building
// -------------------------------------------------------------------------------------

TEST_F(NavigatorTest, BuildingLinksTheRootWithoutLifecycleCallsAndLeavesTheNavigatorInactive) {
    auto a = MakeView("A");
    auto navigator = Instant(a);

    auto object = navigator->GameObject();
    EXPECT_EQ(object->Name(), "Navigator");
    EXPECT_EQ(object->Transform().Parent(), &canvas->Transform());
    EXPECT_NE(object->GetComponent<UI::CanvasGroup>(), nullptr);
    // Only the navigator's own flag is off; the root's flag, tested below, is on. That leaves
    // StartNavigation one switch to turn.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(a->Transform().Parent(), &object->Transform());
    EXPECT_TRUE(a->GameObject()->ActiveSelf());
    EXPECT_EQ(a->Navigator(), navigator);
    EXPECT_THAT(navigator->Views(), ElementsAre(a));
    // Create parents and links the root but makes no lifecycle call, so the journal stays empty
    // until StartNavigation.
    EXPECT_THAT(journal, IsEmpty());
    // The given name goes in front of "Navigator": "Game" makes "GameNavigator", and no name
    // leaves plain "Navigator" as above.
    EXPECT_EQ(Navigator::WithRootView(MakeView("B")).Name("Game").Build()->GameObject()->Name(),
              "GameNavigator");
}

TEST_F(NavigatorTest, ViewsTakenInAreStretchedOverTheNavigatorAtScaleOne) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    auto* rect = b->GetRectTransform();
    // Anchor, size and scale start away from the expected values, so the checks can pass only if
    // TakeIn really reset them.
    rect->SetAnchorMin({0.2f, 0.3f});
    rect->SetSizeDelta({10, 20});
    b->Transform().SetLocalScale({2, 2, 2});
    auto navigator = Instant(a);
    navigator->StartNavigation();
    navigator->PushView(b);

    // Anchors from 0 to 1 with zero offsets mean the view covers its parent exactly, whatever size
    // the parent has.
    EXPECT_EQ(rect->AnchorMin(), (Scene::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (Scene::Vector2{1, 1}));
    EXPECT_EQ(rect->OffsetMin(), (Scene::Vector2{0, 0}));
    EXPECT_EQ(rect->OffsetMax(), (Scene::Vector2{0, 0}));
    EXPECT_EQ(b->Transform().LocalScale(), Scene::Vector3::One());
}

TEST_F(NavigatorTest, BuildRequiresALiveRootView) {
    auto a = MakeView("A");
    // A frame is run after the destruction, so the loop tries one root that was never there and
    // one whose object is gone.
    host.World().Destroy(*a->GameObject());
    host.RunFrames(1, 0.016f);
    for (const auto& root : {std::shared_ptr<TracedView>{}, a}) {
        try {
            Navigator::WithRootView(root).Build();
            ADD_FAILURE() << "expected a failure";
        } catch (const System::Exception& error) {
            EXPECT_STREQ(error.what(), "Root view is expected");
        }
    }
}

TEST_F(NavigatorTest, AnimationsOffUseInstantTransitionsWhateverDefaultsWereSet) {
    // Both defaults are held transitions here. Had either survived, the cast to the empty type
    // below would give null.
    auto navigator = Navigator::WithRootView(MakeView("A"))
                         .DefaultNavigationTransition(std::make_shared<HeldTransition>(steps))
                         .DefaultOverlayTransition(std::make_shared<HeldTransition>(steps))
                         .Animated(false)
                         .Build();
    EXPECT_NE(std::dynamic_pointer_cast<Package::ViewNavigator::Domain::EmptyTransition>(
                  navigator->NavigationTransition()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<::ViewNavigator::Domain::EmptyOverlayTransition>(
                  navigator->OverlayTransition()),
              nullptr);
}

TEST_F(NavigatorTest, OneDefaultAloneGivesSlidesBuiltFromTheCanvasAndRebuiltAfter100Ms) {
    // Only the navigation default is given. Create wants both or neither, so the held transition
    // is dropped and slides are built for both.
    auto navigator = Navigator::WithRootView(MakeView("A"))
                         .DefaultNavigationTransition(std::make_shared<HeldTransition>(steps))
                         .Build();
    const auto first = navigator->NavigationTransition();
    const auto firstOverlay = navigator->OverlayTransition();
    EXPECT_NE(
        std::dynamic_pointer_cast<Package::ViewNavigator::Domain::DefaultNavigationTransition>(
            first),
        nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<::ViewNavigator::Domain::DefaultOverlayTransition>(firstOverlay),
        nullptr);
    EXPECT_FLOAT_EQ(navigator->AnimationDuration(), 0.2f);

    // Five frames of 16 ms make 80 ms, still short of the 100 ms timer, so the first slide is in
    // use; two more frames reach 112 ms and both defaults are new objects.
    host.RunFrames(5, 0.016f);
    EXPECT_EQ(navigator->NavigationTransition(), first);
    host.RunFrames(2, 0.016f);
    EXPECT_NE(navigator->NavigationTransition(), first);
    EXPECT_NE(navigator->OverlayTransition(), firstOverlay);
    EXPECT_NE(
        std::dynamic_pointer_cast<Package::ViewNavigator::Domain::DefaultNavigationTransition>(
            navigator->NavigationTransition()),
        nullptr);
}

// --- Lifecycle traces with animations off ------------------------------------------------------

TEST_F(NavigatorTest, StartPushPopAndBackOnEmptyStack) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    int backs = 0;
    auto navigator =
        Navigator::WithRootView(a).Animated(false).DoWhenBackOnEmptyStack([&] { ++backs; }).Build();

    navigator->StartNavigation();
    EXPECT_TRUE(navigator->GameObject()->ActiveSelf());
    EXPECT_THAT(Take(), ElementsAre("A.Load", "A.Appear"));

    navigator->PushView(b);
    // Loading happens during the call and appearing at completion; with instant transitions both
    // are over when PushView returns. The old view is deactivated, not unloaded, since it stays on
    // the stack.
    EXPECT_THAT(Take(), ElementsAre("A.Disappear", "B.Load", "B.Appear"));
    EXPECT_FALSE(a->GameObject()->ActiveSelf());
    EXPECT_TRUE(b->GameObject()->ActiveSelf());
    EXPECT_EQ(navigator->CurrentView(), b);

    navigator->PopView();
    // The target appears before the popped view is unloaded, because the completion action makes
    // the calls in that order.
    EXPECT_THAT(Take(), ElementsAre("B.Disappear", "A.Appear", "B.Unload"));
    EXPECT_TRUE(a->GameObject()->ActiveSelf());
    EXPECT_FALSE(b->GameObject()->ActiveSelf());
    EXPECT_EQ(b->Transform().Parent(), nullptr);
    // With the link gone, ThrowIfLinked accepts the view again, which the push at the end of this
    // test depends on.
    EXPECT_FALSE(b->HasNavigator());
    EXPECT_THAT(navigator->Views(), ElementsAre(a));

    // With only the root left, both the pop and the dismissal end in the back action, hence a
    // count of 2, and the root hears nothing.
    navigator->PopView();
    navigator->DismissView();
    EXPECT_EQ(backs, 2);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(navigator->Views(), ElementsAre(a));

    // A view that left can be pushed again.
    navigator->PushView(b);
    EXPECT_THAT(Take(), ElementsAre("A.Disappear", "B.Load", "B.Appear"));
}

TEST_F(NavigatorTest, PushingAViewThatHasANavigatorFailsAndChangesNothing) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    auto navigator = StartInstant(a, {b});
    // Gives the last attempt a view linked to a different navigator, to show that the refusal is
    // not limited to views on the same stack.
    auto other = Instant(MakeView("Other"));

    const std::vector<std::function<void()>> attempts = {
        [&] { navigator->PushView(b); },
        [&] { navigator->PushView(a); },
        [&] { navigator->PushOverlayView(b); },
        [&] { navigator->ReplaceView(a); },
        [&] { navigator->RestartNavigation(other->CurrentView()); },
    };
    for (const auto& attempt : attempts) {
        try {
            attempt();
            ADD_FAILURE() << "expected a failure";
        } catch (const System::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(),
                         "Cannot navigate to a view instance that already has a navigator");
        }
        // The link is tested before the first lifecycle call in each of these operations. The
        // restart would otherwise have dropped A before its replacement was refused.
        EXPECT_THAT(Take(), IsEmpty());
        EXPECT_THAT(navigator->Views(), ElementsAre(a, b));
        EXPECT_TRUE(b->GameObject()->ActiveSelf());
    }
}

TEST_F(NavigatorTest, PopToRootDropsTheMiddleViewsAtOnceAndPopsTheTop) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    auto c = MakeView("C");
    auto d = MakeView("D");
    auto navigator = StartInstant(a, {b, c, d});

    navigator->PopToRootView();
    // C and B go from the top down, each unloaded at once. D then leaves by an ordinary pop, so A
    // appears before D unloads.
    EXPECT_THAT(Take(), ElementsAre("C.Disappear", "C.Unload", "B.Disappear", "B.Unload",
                                    "D.Disappear", "A.Appear", "D.Unload"));
    EXPECT_THAT(navigator->Views(), ElementsAre(a));
    for (const auto& view : {b, c, d}) EXPECT_EQ(view->Transform().Parent(), nullptr);

    // With one view left both calls return early and record nothing.
    navigator->PopToRootView();
    navigator->MakeCurrentViewRoot();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(NavigatorTest, PopToRootAnimatesOnlyTheFormerTop) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    auto c = MakeView("C");
    auto navigator = StartHeld(a, {b, c});

    navigator->PopToRootView();
    // One step for a stack of three: B is dropped without a transition, and the single "Out" goes
    // from C straight to A.
    ASSERT_EQ(steps->steps.size(), 1u);
    EXPECT_EQ(steps->steps.front().kind, "Out");
    EXPECT_EQ(steps->steps.front().from, c->GameObject());
    EXPECT_EQ(steps->steps.front().to, a->GameObject());
    // These calls belong to the call itself. A.Appear and C.Unload wait in the completion action
    // until the step is run.
    EXPECT_THAT(Take(), ElementsAre("B.Disappear", "B.Unload", "C.Disappear"));
    steps->RunNext();
    EXPECT_THAT(Take(), ElementsAre("A.Appear", "C.Unload"));
}

TEST_F(NavigatorTest, ReplaceSwapsTheTopAndUnloadsTheFormerOne) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    auto c = MakeView("C");
    auto navigator = StartInstant(a, {b});

    navigator->ReplaceView(c);
    // C appears before B unloads, as both calls sit in the completion action in that order. A,
    // further down, hears nothing.
    EXPECT_THAT(Take(), ElementsAre("B.Disappear", "C.Load", "C.Appear", "B.Unload"));
    EXPECT_THAT(navigator->Views(), ElementsAre(a, c));
    EXPECT_FALSE(b->GameObject()->ActiveSelf());
    EXPECT_FALSE(b->HasNavigator());
}

TEST_F(NavigatorTest, RestartNavigationDropsEveryViewAndReplacesTheTop) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    auto c = MakeView("C");
    auto v = MakeView("V");
    auto navigator = StartInstant(a, {b, c});

    navigator->RestartNavigation(v);
    // The first four entries come from MakeCurrentViewRoot, which keeps C on the stack; the others
    // from ReplaceView, which swaps C for V.
    EXPECT_THAT(Take(), ElementsAre("B.Disappear", "B.Unload", "A.Disappear", "A.Unload",
                                    "C.Disappear", "V.Load", "V.Appear", "C.Unload"));
    EXPECT_THAT(navigator->Views(), ElementsAre(v));
    EXPECT_FALSE(c->GameObject()->ActiveSelf());
}

TEST_F(NavigatorTest, MakeCurrentViewRootDropsTheViewsUnderTheTopWithoutATransition) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    auto c = MakeView("C");
    // Held transitions are used so that any animation would leave a queued step; the empty queue
    // below proves there was none.
    auto navigator = StartHeld(a, {b, c});

    navigator->MakeCurrentViewRoot();
    EXPECT_THAT(Take(), ElementsAre("B.Disappear", "B.Unload", "A.Disappear", "A.Unload"));
    EXPECT_THAT(steps->steps, IsEmpty());
    EXPECT_THAT(navigator->Views(), ElementsAre(c));
    EXPECT_EQ(a->Transform().Parent(), nullptr);
}

TEST_F(NavigatorTest, OverlaysStayOverActiveViewsAndDismissalsReachTheViewUnder) {
    auto a = MakeView("A");
    auto first = MakeView("First");
    auto second = MakeView("Second");
    auto navigator = StartInstant(a);

    navigator->PushOverlayView(first);
    // A is told that an overlay covers it but does not disappear, and the overlay is loaded like a
    // pushed view.
    EXPECT_THAT(Take(), ElementsAre("A.ShownOverlay", "First.Load", "First.Appear"));
    navigator->PushOverlayView(second);
    EXPECT_THAT(Take(), ElementsAre("First.ShownOverlay", "Second.Load", "Second.Appear"));
    // Overlays do not deactivate what lies under them, so all three objects are active at once.
    for (const auto& view : {a, first, second}) EXPECT_TRUE(view->GameObject()->ActiveSelf());

    navigator->DismissView();
    // The overlay is unloaded before the view under it is told, the reverse of a pop. First, not
    // A, hears of it, because it is next on the stack.
    EXPECT_THAT(Take(), ElementsAre("Second.Disappear", "Second.Unload", "First.DismissedOverlay"));
    EXPECT_TRUE(a->GameObject()->ActiveSelf());
    EXPECT_TRUE(first->GameObject()->ActiveSelf());
    EXPECT_FALSE(second->GameObject()->ActiveSelf());
    EXPECT_EQ(second->Transform().Parent(), nullptr);

    navigator->DismissView();
    EXPECT_THAT(Take(), ElementsAre("First.Disappear", "First.Unload", "A.DismissedOverlay"));
}

TEST_F(NavigatorTest, SetStackUnloadsEveryViewAndLoadsTheNewStack) {
    auto a = MakeView("A");
    auto b = MakeView("B");
    auto x = MakeView("X");
    auto y = MakeView("Y");
    auto navigator = StartInstant(a, {b});

    navigator->SetStack(Norvale::ViewNavigator::Domain::NavigatorStack(Stack({x, y})));
    // The old stack leaves from the top down, the new one loads from the bottom up, and only the
    // top, Y, appears.
    EXPECT_THAT(Take(), ElementsAre("B.Disappear", "B.Unload", "A.Disappear", "A.Unload", "X.Load",
                                    "Y.Load", "Y.Appear"));
    EXPECT_THAT(navigator->Views(), ElementsAre(x, y));
    EXPECT_EQ(y->Navigator(), navigator);
    // Emptiness is tested before the old stack is cleared, so X and Y are still in place
    // afterwards.
    EXPECT_THROW(navigator->SetStack(Norvale::ViewNavigator::Domain::NavigatorStack({})),
                 System::ArgumentException);
    EXPECT_THAT(navigator->Views(), ElementsAre(x, y));
}

TEST_F(NavigatorTest, AHiddenNavigatorCompletesPushesAndReplacementsWithoutAppear) {
    auto a = MakeView("A");
    auto navigator = Instant(a);
    navigator->StartNavigation();
    navigator->SetIsVisible(false);
    Take();

    auto b = MakeView("B");
    navigator->PushView(b);
    // The push completes and B is the top view, but its Appear is left out because the completion
    // action finds the navigator hidden.
    EXPECT_THAT(Take(), ElementsAre("A.Disappear", "B.Load"));
    auto c = MakeView("C");
    navigator->ReplaceView(c);
    EXPECT_THAT(Take(), ElementsAre("B.Disappear", "C.Load", "B.Unload"));
    auto o = MakeView("O");
    navigator->PushOverlayView(o);
    // Overlays do not consult the visibility flag, so O appears even now.
    EXPECT_THAT(Take(), ElementsAre("C.ShownOverlay", "O.Load", "O.Appear"));
    // The overlay is popped as if it were a screen: C hears Appear instead of DismissedOverlay,
    // and a pop does not consult the visibility flag either.
    navigator->PopView();
    EXPECT_THAT(Take(), ElementsAre("O.Disappear", "C.Appear", "O.Unload"));
}

TEST_F(NavigatorTest, EmptyStackErrors) {
    auto a = MakeView("A");
    auto navigator = Instant(a);
    navigator->StartNavigation();
    navigator->DoUnload();  // leaves the stack empty
    Take();

    EXPECT_THROW(navigator->CurrentView(), System::InvalidOperationException);
    // Without a transition the pop first asks the current view for its own, and that question
    // already fails on an empty stack.
    EXPECT_THROW(navigator->PopView(), System::InvalidOperationException);
    try {
        // A given transition skips that question, so the failure comes from the pop itself, with
        // the text checked below.
        navigator->PopView(std::make_shared<Package::ViewNavigator::Domain::EmptyTransition>());
        FAIL() << "expected a failure";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Can't go back when stack is empty");
    }
}

// One scripted session, run with instant transitions and with transitions that finish only when
// the test runs their steps: both give the same trace.
class NavigatorSessionTest : public NavigatorFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(NavigatorSessionTest, AScriptedSessionHearsItsLifecycleInOrder) {
    const bool animated = GetParam();
    auto a = MakeView("A");
    auto navigator = animated ? Held(a) : Instant(a);
    // Runs queued steps until none are left. With instant transitions the queue stays empty and
    // this does nothing, so one script serves both runs.
    auto finish = [&] {
        while (!steps->steps.empty()) steps->RunNext();
    };
    auto b = MakeView("B");
    auto c = MakeView("C");
    auto o = MakeView("O");
    auto d = MakeView("D");
    auto e = MakeView("E");

    navigator->StartNavigation();
    navigator->PushView(b);
    finish();
    navigator->PushOverlayView(o);
    finish();
    navigator->DismissView();
    finish();
    navigator->PushView(c);
    finish();
    navigator->PushView(d);
    finish();
    navigator->PopToRootView();
    finish();
    // B and later C are used a second time. That works only because the pop to the root unlinked
    // them.
    navigator->ReplaceView(b);
    finish();
    navigator->PushView(c);
    finish();
    navigator->RestartNavigation(e);
    finish();
    // Only E is left, so this pop reaches the default back action, which does nothing; the trace
    // therefore ends with C.Unload from the restart.
    navigator->PopView();
    finish();

    EXPECT_THAT(Take(),
                ElementsAre("A.Load", "A.Appear",                                  // start
                            "A.Disappear", "B.Load", "B.Appear",                   // push
                            "B.ShownOverlay", "O.Load", "O.Appear",                // overlay
                            "O.Disappear", "O.Unload", "B.DismissedOverlay",       // dismiss
                            "B.Disappear", "C.Load", "C.Appear",                   // push
                            "C.Disappear", "D.Load", "D.Appear",                   // push
                            "C.Disappear", "C.Unload", "B.Disappear", "B.Unload",  // to root
                            "D.Disappear", "A.Appear", "D.Unload",                 //
                            "A.Disappear", "B.Load", "B.Appear", "A.Unload",       // replace
                            "B.Disappear", "C.Load", "C.Appear",                   // push
                            "B.Disappear", "B.Unload", "C.Disappear", "E.Load",    // restart
                            "E.Appear", "C.Unload"));
    EXPECT_THAT(navigator->Views(), ElementsAre(e));
    // E is left out of the list because it is still on the stack and so still linked.
    for (const auto& view : {a, b, c, d, o}) EXPECT_FALSE(view->HasNavigator());
}

INSTANTIATE_TEST_SUITE_P(AnimationsOffAndOn, NavigatorSessionTest, ::testing::Bool());

// --- Transitions: choice, timing and the background ------------------------------------------

TEST_F(NavigatorTest, AnimatedPushRunsItsStepsWhenTheTransitionCallsThem) {
    auto a = MakeView("A");
    auto navigator = StartHeld(a);
    auto b = MakeView("B");
    // Switched off beforehand, so the test can see that it is the start action that activates it,
    // not the push.
    b->GameObject()->SetActive(false);

    navigator->PushView(b);
    EXPECT_THAT(Take(), ElementsAre("A.Disappear", "B.Load"));
    EXPECT_EQ(navigator->CurrentView(), b);
    ASSERT_EQ(steps->steps.size(), 1u);
    EXPECT_EQ(steps->steps.front().kind, "In");
    EXPECT_EQ(steps->steps.front().from, a->GameObject());
    EXPECT_EQ(steps->steps.front().to, b->GameObject());
    EXPECT_FALSE(b->GameObject()->ActiveSelf());

    // Copied out of the queue so that its two halves can be run apart and the state between them
    // examined.
    PendingStep step = steps->steps.front();
    steps->steps.clear();
    step.onStart();
    // Between start and completion both views are active, which lets a transition show the two
    // together.
    EXPECT_TRUE(b->GameObject()->ActiveSelf());
    EXPECT_TRUE(a->GameObject()->ActiveSelf());
    EXPECT_THAT(Take(), IsEmpty());
    step.onComplete();
    EXPECT_THAT(Take(), ElementsAre("B.Appear"));
    EXPECT_FALSE(a->GameObject()->ActiveSelf());
}

TEST_F(NavigatorTest, StepsActOnTheViewsCapturedWhenTheyBegan) {
    auto a = MakeView("A");
    auto navigator = Held(a);
    navigator->StartNavigation();
    auto b = MakeView("B");
    auto c = MakeView("C");
    navigator->PushView(b);
    navigator->PushView(c);  // no busy state: the second push starts before the first ends
    Take();

    // Finishes the first push while C is already on top. B appears and A is hidden, since the
    // actions hold the views of their own step rather than ask for the current one.
    steps->RunNext();
    EXPECT_THAT(Take(), ElementsAre("B.Appear"));
    EXPECT_FALSE(a->GameObject()->ActiveSelf());
    steps->RunNext();
    EXPECT_THAT(Take(), ElementsAre("C.Appear"));
    EXPECT_FALSE(b->GameObject()->ActiveSelf());
    EXPECT_THAT(navigator->Views(), ElementsAre(a, b, c));
}

TEST_F(NavigatorTest, TheGivenTransitionWinsOverTheViewsOwnWhichWinsOverTheDefault) {
    auto a = MakeView("A");
    auto navigator = Held(a);
    navigator->StartNavigation();
    // Each source of transitions has its own queue, so the queue that fills tells which one was
    // chosen.
    auto own = std::make_shared<StepQueue>();
    auto given = std::make_shared<StepQueue>();

    auto b = MakeView("B");
    b->ownTransition = std::make_shared<HeldTransition>(own);
    navigator->PushView(b, std::make_shared<HeldTransition>(given));
    EXPECT_EQ(given->steps.size(), 1u);
    given->RunNext();

    auto c = MakeView("C");
    c->ownTransition = std::make_shared<HeldTransition>(own);
    navigator->PushView(c);
    // One step, from C's push. Had B's push used its own transition as well, there would be two.
    EXPECT_EQ(own->steps.size(), 1u);
    own->RunNext();

    navigator->PopView();  // asks the popped view, C
    EXPECT_EQ(own->steps.size(), 1u);
    own->RunNext();
    navigator->PopView();  // B's own transition
    EXPECT_EQ(own->steps.size(), 1u);
    // No push or pop here fell through to the navigator's default.
    EXPECT_THAT(steps->steps, IsEmpty());
    // Drops the last pop without completing it. Its actions hold B, whose own transition was made
    // with this same queue.
    own->steps.clear();
}

TEST_F(NavigatorTest, OverlaysFadeTheBackgroundInWithTheirIdAndParent) {
    auto a = MakeView("A");
    auto o = MakeView("O");
    auto navigator = StartHeld(a);

    navigator->PushOverlayView(o);
    // The entry names the transition, the overlay's instance id and the parent object, which is
    // the navigator's own because no overlay parent was set.
    EXPECT_THAT(steps->background,
                ElementsAre("default.FadeIn(" + std::to_string(o->InstanceId()) + ",Navigator)"));
    EXPECT_THAT(Take(), ElementsAre("A.ShownOverlay", "O.Load"));
    ASSERT_EQ(steps->steps.size(), 1u);
    // An overlay comes in with no leaving object, as the view under it stays where it is.
    EXPECT_EQ(steps->steps.front().from, nullptr);
    steps->RunNext();
    EXPECT_THAT(Take(), ElementsAre("O.Appear"));

    navigator->DismissView();
    // The fade out is asked for during the call, before the overlay's own step has run.
    EXPECT_THAT(steps->background.back(), "default.FadeOut");
    EXPECT_THAT(Take(), ElementsAre("O.Disappear"));
    steps->RunNext();
    EXPECT_THAT(Take(), ElementsAre("O.Unload", "A.DismissedOverlay"));
}

TEST_F(NavigatorTest, OverlaysGoUnderTheOverlayParentWhenOneIsSet) {
    auto a = MakeView("A");
    auto layer = host.World().CreateUIObject("PopupLayer");
    auto navigator = Navigator::WithRootView(a)
                         .Animated(false)
                         .OverlayParentTransform(&layer->Transform())
                         .Build();
    navigator->StartNavigation();
    auto o = MakeView("O");
    navigator->PushOverlayView(o);
    // The overlay sits under the layer in the scene, although it is on the navigator's stack like
    // any other view.
    EXPECT_EQ(o->Transform().Parent(), &layer->Transform());
}

TEST_F(NavigatorTest, ADismissalUsesTheOverlaysOwnThenTheRememberedThenTheDefaultTransition) {
    auto a = MakeView("A");
    auto navigator = Held(a);
    navigator->StartNavigation();
    // Both transitions queue their steps in the same place; their labels show in the background
    // entries which one was asked to fade.
    auto remembered = std::make_shared<HeldOverlayTransition>(steps, "given");
    auto own = std::make_shared<HeldOverlayTransition>(steps, "own");

    auto first = MakeView("First");
    navigator->PushOverlayView(first, remembered);
    steps->RunNext();
    navigator->DismissView();
    // Completes the dismissal, which unloads and unlinks the view. Without it the next push of the
    // same view would be refused.
    steps->RunNext();
    EXPECT_EQ(steps->background.back(), "given.FadeOut");

    navigator->PushOverlayView(first, remembered);
    steps->RunNext();
    navigator->PopView();  // forgets the remembered transition without fading the background
    steps->RunNext();
    // The last entry is still the fade in, so the pop asked for no fade out.
    EXPECT_EQ(steps->background.back(),
              "given.FadeIn(" + std::to_string(first->InstanceId()) + ",Navigator)");
    EXPECT_THAT(Take(), testing::Contains("A.Appear"));

    auto second = MakeView("Second");
    // With nothing passed to the push or the dismissal, the view's own transition serves both.
    second->ownOverlayTransition = own;
    navigator->PushOverlayView(second);
    steps->RunNext();
    navigator->DismissView();
    steps->RunNext();
    EXPECT_EQ(steps->background.back(), "own.FadeOut");

    navigator->DismissView();  // only the root: the default fades out, then back on empty stack
    EXPECT_EQ(steps->background.back(), "default.FadeOut");
    // The root was not removed, so no transition was started for it.
    EXPECT_THAT(steps->steps, IsEmpty());
}

TEST_F(NavigatorTest, ARefusedReplacementLeavesTheOverlayAndItsBackgroundInPlace) {
    auto a = MakeView("A");
    auto navigator = Held(a);
    navigator->StartNavigation();
    auto o = MakeView("O");
    navigator->PushOverlayView(o);
    steps->RunNext();
    auto linked = Instant(MakeView("Linked"))->CurrentView();
    // A copy taken before the attempt. Comparing the whole list shows that no fade was added by
    // the refused call.
    const auto background = steps->background;
    Take();

    EXPECT_THROW(navigator->ReplaceView(linked), System::InvalidOperationException);
    EXPECT_EQ(steps->background, background);
    EXPECT_THAT(Take(), IsEmpty());

    // The remembered transition survived, so the dismissal still fades that background out.
    navigator->DismissView();
    EXPECT_EQ(steps->background.back(), "default.FadeOut");
}

TEST_F(NavigatorTest, RestartWhileAnOverlayIsOpenReplacesTheOverlayAndFadesItsBackgroundOut) {
    auto a = MakeView("A");
    auto navigator = Instant(a);
    navigator->StartNavigation();
    // The navigator itself is instant; only this overlay is held, so its push needs one step run
    // by hand.
    auto overlayTransition = std::make_shared<HeldOverlayTransition>(steps, "popup");
    auto o = MakeView("O");
    navigator->PushOverlayView(o, overlayTransition);
    steps->RunNext();
    Take();

    auto v = MakeView("V");
    navigator->RestartNavigation(v);
    // The replacement fades out through the transition remembered from the push, not the
    // navigator's default, so the background that was opened is the one that closes.
    EXPECT_EQ(steps->background.back(), "popup.FadeOut");
    // A, under the overlay, is dropped first; O counts as the top view and is the one V replaces.
    EXPECT_THAT(Take(), ElementsAre("A.Disappear", "A.Unload", "O.Disappear", "V.Load", "V.Appear",
                                    "O.Unload"));
    EXPECT_THAT(navigator->Views(), ElementsAre(v));
}

TEST_F(NavigatorTest, TheDefaultSlidesAndBackgroundCompleteTheStepsWhenTheirTweensEnd) {
    auto a = MakeView("A");
    auto navigator = Navigator::WithRootView(a).Build();
    navigator->StartNavigation();
    Take();

    auto b = MakeView("B");
    navigator->PushView(b);
    EXPECT_THAT(Take(), ElementsAre("A.Disappear", "B.Load"));
    // Three frames of 0.05 s make 0.15 s, short of the 0.2 s slide, so nothing has completed. The
    // defaults are rebuilt at 0.1 s, within these frames, without disturbing the running push. Two
    // more frames reach 0.25 s and complete it.
    host.RunFrames(3, 0.05f);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(a->GameObject()->ActiveSelf());
    host.RunFrames(2, 0.05f);
    EXPECT_THAT(Take(), ElementsAre("B.Appear"));
    EXPECT_FALSE(a->GameObject()->ActiveSelf());
    // The slide ends with the view exactly in place, with no offset left over.
    EXPECT_EQ(b->Transform().LocalPosition(), Scene::Vector3{});

    auto o = MakeView("O");
    navigator->PushOverlayView(o);
    host.RunFrames(5, 0.05f);
    EXPECT_THAT(Take(), ElementsAre("B.ShownOverlay", "O.Load", "O.Appear"));
    const auto& children = navigator->Transform().Children();
    // A, B, the shared background and O. The background comes directly before O, so it lies over
    // the screens and under the overlay.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[2]->GameObject().Name(), "_OverlayBackgroundTransition");
    EXPECT_EQ(children[3], &o->Transform());

    navigator->DismissView();
    host.RunFrames(5, 0.05f);
    EXPECT_THAT(Take(), ElementsAre("O.Disappear", "O.Unload", "B.DismissedOverlay"));
    // The overlay is detached and the background object is gone as well, which leaves A and B.
    EXPECT_EQ(navigator->Transform().ChildCount(), 2u);
}

// --- Nested navigators --------------------------------------------------------------------------

TEST_F(NavigatorTest, PoppingTheRootOfAnInnerNavigatorPopsItsParent) {
    auto a = MakeView("A");
    auto outer = Instant(a);
    outer->StartNavigation();
    auto holder = MakeView("Holder");
    outer->PushView(holder);
    auto inner = Instant(MakeView("InnerRoot"));
    // Links the inner navigator to the outer one by hand, as a holder of navigators would; Parent
    // reads this link.
    inner->SetNavigator(outer);
    Take();

    EXPECT_EQ(inner->Parent(), outer);
    // The inner stack has only its root, so the pop is passed to the outer navigator, whose top
    // view, Holder, leaves. The inner root hears nothing.
    inner->PopView();
    EXPECT_THAT(Take(), ElementsAre("Holder.Disappear", "A.Appear", "Holder.Unload"));
}

TEST_F(NavigatorTest, AsAViewTheNavigatorForwardsToItsCurrentViewAndUnloadsItself) {
    auto root = MakeView("Root");
    auto b = MakeView("B");
    auto navigator = StartInstant(root, {b});

    navigator->DoShownOverlay();
    navigator->DoDismissedOverlay();
    navigator->DoDisappear();
    navigator->DoAppear();
    int loads = 0;
    // Registered on the navigator but handed on to B, so the count goes up when B loads.
    navigator->DoOnLoad([&](View&) { ++loads; });
    navigator->DoLoad();
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(Take(), ElementsAre("B.ShownOverlay", "B.DismissedOverlay", "B.Disappear",
                                    "B.Appear", "B.Load"));

    auto object = navigator->GameObject();
    navigator->DoUnload();
    // Only the top view is unloaded; Root is merely detached and hears nothing.
    EXPECT_THAT(Take(), ElementsAre("B.Unload"));
    EXPECT_FALSE(b->GameObject()->ActiveSelf());
    EXPECT_EQ(root->Transform().Parent(), nullptr);
    EXPECT_EQ(b->Transform().Parent(), nullptr);
    // After a frame the navigator's object is gone while Root lives on, because the children were
    // detached before the destruction.
    host.RunFrames(1, 0.016f);
    EXPECT_FALSE(object->IsAlive());
    EXPECT_TRUE(root->IsAlive());
}

}  // namespace
}  // namespace Norvale::Testing
