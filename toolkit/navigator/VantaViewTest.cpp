/*
 * Checks the order in which views hear their lifecycle steps, mostly by driving them through a
 * navigator and sometimes by calling the Do methods directly. Traced views and tracked
 * subscriptions write to one shared journal, so hooks, side effects and disposals can be compared
 * in a single sequence. Take hands over the entries gathered since the previous Take, which is why
 * tests call it once after their setup to drop what that produced. Instant navigators finish a
 * transition within the call, while a Held one waits for the test to run its steps.
 */
#include "platform_if/runtime/Exceptions.h"
#include "testing/NavigatorTestSupport.h"
#include "toolkit/navigator/VantaView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::ViewNavigator::Domain::View;

// The three view members are null until MakeNestedScreen fills them.
class VantaViewTest : public NavigatorFixture {
  protected:
    // A screen with nested views: Screen > Panel (Inner1 > Deep), Inner2 (inactive).
    std::shared_ptr<TracedView> MakeNestedScreen() {
        auto screen = MakeView("Screen");
        auto panel = host.World().CreateUIObject("Panel");
        // Panel is attached before Inner2, which gives the depth-first order Inner1, Deep, Inner2
        // that the tests expect.
        panel->Transform().SetParent(&screen->Transform(), false);
        inner1 = panel->AddComponent<TracedView>(journal, "Inner1");
        auto deepObject = host.World().CreateUIObject("Deep");
        deepObject->Transform().SetParent(&panel->Transform(), false);
        deep = deepObject->AddComponent<TracedView>(journal, "Deep");
        inner2 = MakeView("Inner2");
        inner2->Transform().SetParent(&screen->Transform(), false);
        // Inactive on purpose, to show that inactive views are collected and hear the steps too.
        inner2->GameObject()->SetActive(false);
        return screen;
    }

    // A subscription that leaves "name.disposed" in the journal, so a test sees both that it ended
    // and when.
    std::shared_ptr<Reactive::IDisposable> Tracked(const std::string& name) {
        return Reactive::Disposable::Create(
            [this, name] { journal.push_back(name + ".disposed"); });
    }

    std::shared_ptr<TracedView> inner1;
    std::shared_ptr<TracedView> deep;
    std::shared_ptr<TracedView> inner2;
};

TEST_F(VantaViewTest, InnerViewsAtAnyDepthShareTheScreensLifecycleInListOrder) {
    auto root = MakeView("Root");
    auto navigator = Instant(root);
    navigator->StartNavigation();
    auto screen = MakeNestedScreen();
    // Registered on the outer view only; its entry must land between Screen.Load and Inner1.Load,
    // which proves the order of hook, side effects, inner views.
    screen->DoOnLoad([this](View&) { journal.push_back("Screen.onLoad"); });
    Take();

    navigator->PushView(screen);
    EXPECT_THAT(screen->GetInnerViews(), ElementsAre(inner1, deep, inner2));
    EXPECT_THAT(Take(), ElementsAre("Root.Disappear", "Screen.Load", "Screen.onLoad", "Inner1.Load",
                                    "Deep.Load", "Inner2.Load", "Screen.Appear", "Inner1.Appear",
                                    "Deep.Appear", "Inner2.Appear"));
    EXPECT_EQ(inner1->Navigator(), navigator);
    EXPECT_EQ(inner2->Navigator(), navigator);

    // An overlay leaves the screen active, so the entries show ShownOverlay and DismissedOverlay
    // for the whole group but no Disappear or Appear.
    navigator->PushOverlayView(MakeView("Popup"));
    navigator->DismissView();
    EXPECT_THAT(Take(),
                ElementsAre("Screen.ShownOverlay", "Inner1.ShownOverlay", "Deep.ShownOverlay",
                            "Inner2.ShownOverlay", "Popup.Load", "Popup.Appear", "Popup.Disappear",
                            "Popup.Unload", "Screen.DismissedOverlay", "Inner1.DismissedOverlay",
                            "Deep.DismissedOverlay", "Inner2.DismissedOverlay"));

    // The whole group disappears before Root appears, and unloads only after that.
    navigator->PopView();
    EXPECT_THAT(Take(), ElementsAre("Screen.Disappear", "Inner1.Disappear", "Deep.Disappear",
                                    "Inner2.Disappear", "Root.Appear", "Screen.Unload",
                                    "Inner1.Unload", "Deep.Unload", "Inner2.Unload"));
    // Each inner view drops its link in its own DoUnload, not through the screen.
    EXPECT_FALSE(inner1->HasNavigator());
}

// Uses the same nested screen as the test above, so the missing inner entries come from the way it
// is shown: neither path fills its inner-view list.
TEST_F(VantaViewTest, AViewFirstShownByReplacementOrAsAnOverlayHasNoInnerViews) {
    auto root = MakeView("Root");
    auto navigator = Instant(root);
    navigator->StartNavigation();
    auto screen = MakeNestedScreen();
    Take();

    navigator->PushOverlayView(screen);
    EXPECT_THAT(Take(), ElementsAre("Root.ShownOverlay", "Screen.Load", "Screen.Appear"));
    // The dismissal unloads the screen, which frees it to be taken in again by ReplaceView.
    navigator->DismissView();
    Take();
    navigator->ReplaceView(screen);
    EXPECT_THAT(Take(),
                ElementsAre("Root.Disappear", "Screen.Load", "Screen.Appear", "Root.Unload"));
    EXPECT_THAT(screen->Inner(), IsEmpty());
}

TEST_F(VantaViewTest, SubscriptionsEndAtTheNextDisappearBeforeTheHookAndLaterOnesStartANewGroup) {
    auto root = MakeView("Root");
    auto navigator = Instant(root);
    navigator->StartNavigation();
    root->RegisterLifeCycleSubscriptions(Tracked("first"), Tracked("second"));
    // Clears side effects only; both subscriptions must survive this and end at the disappear
    // below.
    root->ClearAllLifecycleSideEffect();
    Take();

    root->DoDisappear();
    EXPECT_THAT(Take(), ElementsAre("first.disposed", "second.disposed", "Root.Disappear"));

    root->RegisterLifeCycleSubscriptions(Tracked("third"));
    root->DoDisappear();
    EXPECT_THAT(Take(), ElementsAre("third.disposed", "Root.Disappear"));

    root->RegisterLifeCycleSubscriptions(Tracked("fourth"));
    // Empties the container early, so the DoDisappear that follows must not dispose "fourth" a
    // second time.
    root->DisposeSubscriptions();
    EXPECT_THAT(Take(), ElementsAre("fourth.disposed"));
    root->DoDisappear();
    EXPECT_THAT(Take(), ElementsAre("Root.Disappear"));

    root->RegisterLifeCycleSubscriptions(Tracked("fifth"));
    host.World().Destroy(*root->GameObject());
    // The destruction takes effect during this frame. OnDestroy ends the subscription without a
    // disappear step, so no Root.Disappear is expected.
    host.RunFrames(1, 0.016f);
    EXPECT_THAT(Take(), ElementsAre("fifth.disposed"));
}

TEST_F(VantaViewTest, SideEffectsRunInOrderAtEveryOccurrenceUntilCleared) {
    // This view is never put on a navigator: the lifecycle calls work without a link.
    auto view = MakeView("V");
    std::vector<std::string> seen;
    // Builds an action that notes its label and the name of the view it was given, so "load1:V"
    // also proves that the right view was passed. The text is captured by value because the action
    // outlives this call.
    auto record = [&seen](std::string what) {
        return [&seen, what](View& v) {
            seen.push_back(what + ":" +
                           std::static_pointer_cast<TracedView>(v.shared_from_this())->Name());
        };
    };
    view->DoOnLoad(record("load1"));
    view->DoOnLoad(record("load2"));
    view->DoOnAppear(record("appear"));
    view->DoOnDisappear(record("disappear"));
    view->DoOnShowOverlay(record("show"));
    view->DoOnDismissOverlay(record("dismiss"));
    view->DoOnUnLoad(record("unload"));

    // Two rounds show that side effects are not used up: each round adds load1, load2 and appear,
    // giving six entries before the four single steps.
    for (int i = 0; i < 2; ++i) {
        view->DoLoad();
        view->DoAppear();
    }
    view->DoShownOverlay();
    view->DoDismissedOverlay();
    view->DoDisappear();
    view->DoUnload();
    EXPECT_THAT(seen, ElementsAre("load1:V", "load2:V", "appear:V", "load1:V", "load2:V",
                                  "appear:V", "show:V", "dismiss:V", "disappear:V", "unload:V"));

    seen.clear();
    // Empties the Load list alone; the appear action must still run.
    view->ClearDoOnLoad();
    view->DoLoad();
    view->DoAppear();
    EXPECT_THAT(seen, ElementsAre("appear:V"));

    seen.clear();
    view->ClearAllLifecycleSideEffect();
    view->DoLoad();
    view->DoAppear();
    view->DoShownOverlay();
    view->DoDismissedOverlay();
    view->DoDisappear();
    view->DoUnload();
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(VantaViewTest, InstantiatedInnerViewsHearOnlyDidLoadThenFollowTheHoldersLifecycle) {
    auto root = MakeView("Root");
    auto navigator = Instant(root);
    navigator->StartNavigation();
    auto made = MakeView("Made");
    // This action must stay silent below: its absence from the journal shows that
    // InstantiateInnerView runs the hook and not the full DoLoad.
    made->DoOnLoad([this](View&) { journal.push_back("Made.onLoad"); });
    Take();

    root->InstantiateInnerView([made] { return made; });
    EXPECT_THAT(Take(), ElementsAre("Made.Load"));
    EXPECT_EQ(made->Navigator(), navigator);
    EXPECT_THAT(root->Inner(), ElementsAre(made));

    // From here on the made view follows its holder like any collected inner view.
    root->DoAppear();
    EXPECT_THAT(Take(), ElementsAre("Root.Appear", "Made.Appear"));

    host.World().Destroy(*made->GameObject());
    host.RunFrames(1, 0.016f);
    // The destroyed view leaves the list through this call, after the frame that completes its
    // destruction.
    root->ClearRemovedInnerViews();
    EXPECT_THAT(root->Inner(), IsEmpty());
}

TEST_F(VantaViewTest, UnloadClearsTheNavigatorBeforeItsHookRuns) {
    auto root = MakeView("Root");
    auto navigator = Instant(root);
    navigator->StartNavigation();
    auto b = MakeView("B");
    // Starts as true so that the test also fails if the unload action never runs.
    bool linkedDuringUnload = true;
    b->DoOnUnLoad([&](View& v) { linkedDuringUnload = v.HasNavigator(); });
    navigator->PushView(b);
    navigator->PopView();
    EXPECT_FALSE(linkedDuringUnload);
}

TEST_F(VantaViewTest, DismissOverlayRunsItsSideEffectsAfterAnInstantDismissalHasCompleted) {
    auto root = MakeView("Root");
    auto navigator = Instant(root);
    navigator->StartNavigation();
    auto popup = MakeView("Popup");
    navigator->PushOverlayView(popup);
    popup->DoOnDismissOverlay([this](View&) { journal.push_back("Popup.onDismiss"); });
    Take();

    // Root hears DismissedOverlay from the navigator, while the popup's own action comes from the
    // shortcut itself. That action runs last, when the popup has already been unloaded.
    popup->DismissOverlay();
    EXPECT_THAT(Take(), ElementsAre("Popup.Disappear", "Popup.Unload", "Root.DismissedOverlay",
                                    "Popup.onDismiss"));
    EXPECT_THAT(navigator->Views(), ElementsAre(root));
}

TEST_F(VantaViewTest, DismissOverlayRunsItsSideEffectsBeforeAnAnimatedDismissalCompletes) {
    auto root = MakeView("Root");
    auto navigator = Held(root);
    navigator->StartNavigation();
    auto popup = MakeView("Popup");
    navigator->PushOverlayView(popup);
    // Completes the push first, so that the dismissal below starts with no transition pending.
    steps->RunNext();
    popup->DoOnDismissOverlay([this](View&) { journal.push_back("Popup.onDismiss"); });
    Take();

    popup->DismissOverlay();
    // The shortcut does not wait for the held transition: the action runs while the unload is
    // still outstanding.
    EXPECT_THAT(Take(), ElementsAre("Popup.Disappear", "Popup.onDismiss"));
    steps->RunNext();
    EXPECT_THAT(Take(), ElementsAre("Popup.Unload", "Root.DismissedOverlay"));
}

// Calls each shortcut from a view that is on the stack at that moment and reads the result from
// the navigator. Views are reused once they have left, as root is after MakeMeRoot.
TEST_F(VantaViewTest, ShortcutsActOnTheViewsOwnNavigator) {
    auto root = MakeView("Root");
    auto navigator = Instant(root);
    navigator->StartNavigation();
    auto b = MakeView("B");
    auto c = MakeView("C");
    auto v = MakeView("V");
    root->PushView(b);
    b->PushView(c);
    EXPECT_THAT(navigator->Views(), ElementsAre(root, b, c));
    c->NavigateToRoot();
    EXPECT_THAT(navigator->Views(), ElementsAre(root));
    root->PushView(b);
    b->GoBack();
    EXPECT_THAT(navigator->Views(), ElementsAre(root));
    root->PushView(b);
    b->MakeMeRoot();
    EXPECT_THAT(navigator->Views(), ElementsAre(b));
    b->ReplaceView(c);
    EXPECT_THAT(navigator->Views(), ElementsAre(c));
    // The overlay dismisses itself, which leaves c on top and able to push again.
    c->PushOverlayView(b);
    b->DismissOverlay();
    c->PushView(root);
    root->RestartNavigation(v);
    EXPECT_THAT(navigator->Views(), ElementsAre(v));

    // The restart dropped c and its unload cleared the link, so both calls throw.
    EXPECT_THROW(c->GoBack(), System::InvalidOperationException);
    EXPECT_THROW(c->DismissOverlay(), System::InvalidOperationException);
}

}  // namespace
}  // namespace Norvale::Testing
