/*
 * Checks the popup transition, the generic popup and the navigation buttons against a real
 * navigator in a hosted scene. The fixture builds the navigator over a root view, and traced views
 * write their life-cycle events to a journal that Take reads and empties. Time moves only through
 * Run, in 10 ms frames, so each test picks a moment inside or after the 0.3 s scale and the
 * shorter background fade and looks at the state there.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/ui/SharedUITemplates.h"
#include "app/shared/ui/popups/GenericPopupProvider.h"
#include "app/shared/ui/popups/NavigationButtons.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "testing/NavigatorTestSupport.h"
#include "toolkit/navigator/DefaultOverlayTransition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Application::SharedUI {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using Testing::TracedView;

// A navigator built as the application builds it (animations off), over a root screen, with the
// shared templates and the shipped view settings.
class PopupsTest : public Testing::NavigatorFixture {
  protected:
    // The templates must be registered before a view is asked for by name, and the navigator
    // before a navigation button is clicked, since the buttons resolve it from the registry.
    PopupsTest() {
        RegisterSharedUITemplates(host.World());
        root_ = MakeView("Root");
        navigator_ = Instant(root_);
        navigator_->StartNavigation();
        DependencyManager::RegisterInstance<Navigator>(navigator_);
        // Drops the events of the root's own start, so that each test begins with an empty
        // journal.
        Take();
    }

    // Frames of 10 ms for `seconds`.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    std::shared_ptr<TracedView> OpenPopup(const std::string& name) {
        auto popup = MakeView(name);
        navigator_->PushOverlayView(popup, Transition());
        return popup;
    }
    // A new object each time is enough even for a dismissal, because the background is shared by
    // all transitions of this type.
    static std::shared_ptr<::ViewNavigator::Domain::IOverlayTransition> Transition() {
        return std::make_shared<PopUpsTransition>(0.3f);
    }
    // Reads through the image pointer, so it may be called only while a background exists.
    static float BackgroundOpacity() { return PopUpsTransition::OverlayImage()->Color().a; }
    static float Scale(const TracedView& view) { return view.Transform().LocalScale().x; }
    // The names of the navigator's children, in sibling order.
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (const auto* child : navigator_->Transform().Children()) {
            names.push_back(child->GameObject().Name());
        }
        return names;
    }

    // Members are destroyed in reverse order: the navigator and the root are released first, then
    // the view cache, the registry and the resource store they were used with.
    Engine::ScopedResourceStore store_{std::make_shared<Host::FileResourceStore>()};
    ScopedDependencyRegistry registry_;
    ViewProvider::ScopedViewCache views_;
    std::shared_ptr<TracedView> root_;
    std::shared_ptr<Navigator> navigator_;
};

TEST_F(PopupsTest, APopupGrowsOverAFadingBackgroundAndShrinksAwayAsItFadesOut) {
    const auto popup = OpenPopup("Popup");
    EXPECT_THAT(Children(), ElementsAre("Root", "_OverlayBackgroundTransition", "Popup"));
    // No frame has run yet, so the popup and the background are still at their start values.
    EXPECT_EQ(BackgroundOpacity(), 0);
    EXPECT_EQ(Scale(*popup), 0);
    EXPECT_EQ(popup->Transform().LocalScale().z, 0);
    EXPECT_THAT(Take(), ElementsAre("Root.ShownOverlay", "Popup.Load"));
    // Eleven frames finish the background fade but cover only about a third of the 0.3 s scale,
    // where the cubic easing is at roughly 0.7.
    Run(0.11f);
    EXPECT_FLOAT_EQ(BackgroundOpacity(), 0.8f);
    EXPECT_GT(Scale(*popup), 0.5f);
    EXPECT_LT(Scale(*popup), 1.0f);
    EXPECT_THAT(Take(), IsEmpty());
    // At 0.31 s in all the scale is done, and only its completion brings the Appear event.
    Run(0.2f);
    EXPECT_EQ(Scale(*popup), 1);
    EXPECT_THAT(Take(), ElementsAre("Popup.Appear"));
    EXPECT_THAT(PopUpsTransition::CurrentOverlayViews(), ::testing::SizeIs(1));

    navigator_->DismissView();
    // Kept now, because OverlayImage returns null once the background is gone.
    const auto background = PopUpsTransition::OverlayImage()->GameObject();
    // About half of the fade-out, so about half of the full 0.8.
    Run(0.05f);
    EXPECT_THAT(BackgroundOpacity(), FloatNear(0.4f, 0.05f));
    Run(0.06f);
    Run(0.01f);
    EXPECT_FALSE(background->IsAlive());
    EXPECT_EQ(PopUpsTransition::OverlayImage(), nullptr);
    // Some 0.12 s after the dismissal the background is gone while the popup is still shrinking.
    EXPECT_GT(Scale(*popup), 0);
    Run(0.2f);
    EXPECT_EQ(Scale(*popup), 0);
    EXPECT_THAT(Take(), ElementsAre("Popup.Disappear", "Popup.Unload", "Root.DismissedOverlay"));
    EXPECT_THAT(PopUpsTransition::CurrentOverlayViews(), IsEmpty());
}

TEST_F(PopupsTest, ASecondPopupTakesTheBackgroundAboveTheFirstAndGivesItBack) {
    OpenPopup("First");
    Run(0.4f);
    OpenPopup("Second");
    // Directly below the topmost popup.
    EXPECT_THAT(Children(), ElementsAre("Root", "First", "_OverlayBackgroundTransition", "Second"));
    // The existing background is moved and keeps its opacity; a fade restarted for the second
    // popup would read 0 here.
    EXPECT_FLOAT_EQ(BackgroundOpacity(), 0.8f);
    Run(0.4f);

    navigator_->DismissView();
    // The background goes below the first popup at once, while the second is still shrinking and
    // still a child.
    EXPECT_THAT(Children(), ElementsAre("Root", "_OverlayBackgroundTransition", "First", "Second"));
    Run(0.4f);
    EXPECT_FLOAT_EQ(BackgroundOpacity(), 0.8f);
    EXPECT_THAT(Children(), ElementsAre("Root", "_OverlayBackgroundTransition", "First"));

    // The navigator forgets an overlay's transition once it is dismissed: the one below is
    // dismissed with the popups' transition named.
    navigator_->DismissView(Transition());
    // Long enough for the background to fade out, though the popup itself needs 0.3 s to shrink.
    Run(0.15f);
    EXPECT_EQ(PopUpsTransition::OverlayImage(), nullptr);
}

TEST_F(PopupsTest, APopupOpenedWhileTheBackgroundFadesOutGetsAFreshOne) {
    OpenPopup("First");
    Run(0.4f);
    navigator_->DismissView();
    Run(0.05f);
    const auto fading = PopUpsTransition::OverlayImage();
    // Makes sure the fade-out is under way; otherwise the test would not reach the case it is
    // about.
    ASSERT_LT(fading->Color().a, 0.8f);

    OpenPopup("Second");
    const auto fresh = PopUpsTransition::OverlayImage();
    EXPECT_NE(fresh, fading);
    EXPECT_EQ(fresh->Color().a, 0);
    // One frame is enough for the old background to be destroyed.
    Run(0.01f);
    EXPECT_FALSE(fading->IsAlive());
    Run(0.2f);
    // The cancelled fade-out does not take the new background with it.
    EXPECT_FLOAT_EQ(BackgroundOpacity(), 0.8f);
    // Only the second popup's id is left; the first one's went with its dismissal.
    EXPECT_THAT(PopUpsTransition::CurrentOverlayViews(), ::testing::SizeIs(1));
}

TEST_F(PopupsTest, DismissingWithoutABackgroundLeavesNoIdsBehind) {
    OpenPopup("Popup");
    Run(0.4f);
    // Removes the background behind the transition's back, so the dismissal finds no image to
    // fade.
    Scene::Destroy(*PopUpsTransition::OverlayImage()->GameObject());
    Run(0.01f);
    navigator_->DismissView();
    EXPECT_THAT(PopUpsTransition::CurrentOverlayViews(), IsEmpty());
    // Lets the 0.3 s shrink run to its end with no background present.
    Run(0.4f);
}

TEST_F(PopupsTest, TheNavigatorsOwnBackgroundIsAnotherOne) {
    OpenPopup("Popup");
    auto plain = MakeView("Plain");
    navigator_->PushOverlayView(
        plain, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                   std::make_shared<::ViewNavigator::Domain::DefaultOverlayTransition>()));
    // One id in each list shows that the two kinds of overlay keep separate state; a shared
    // background would count two.
    EXPECT_EQ(PopUpsTransition::CurrentOverlayViews().size(), 1u);
    EXPECT_EQ(::ViewNavigator::Domain::DefaultOverlayTransition::CurrentOverlayViews().size(), 1u);
    EXPECT_NE(::ViewNavigator::Domain::DefaultOverlayTransition::OverlayImage(),
              PopUpsTransition::OverlayImage());
    Run(0.4f);
}

TEST_F(PopupsTest, AnAcceptedGenericPopupIsDismissedFirstAndDestroysItselfASecondLater) {
    std::vector<std::string> order;
    auto popup = GenericPopupProvider::View("Title", "Text", [&] {
        // Asks the navigator from inside the action: the root is current again only if the popup
        // was dismissed before the action ran.
        order.push_back(navigator_->CurrentView() == root_ ? "accepted after dismissal"
                                                           : "accepted on top");
    });
    EXPECT_EQ(popup->TitleText()->Text(), "Title");
    EXPECT_EQ(popup->DescriptionText()->Text(), "Text");
    navigator_->PushOverlayView(popup, Transition());
    Run(0.4f);

    EXPECT_TRUE(popup->AcceptButton()->Click());
    // No frame has run since the click, so both the dismissal and the action happen within it.
    EXPECT_THAT(order, ElementsAre("accepted after dismissal"));
    const auto object = popup->GameObject();
    // The one-second timer starts with the dismissal: at 0.9 s the object still lives, at 1.02 s
    // it is gone.
    Run(0.9f);
    EXPECT_TRUE(object->IsAlive());
    Run(0.12f);
    EXPECT_FALSE(object->IsAlive());
}

TEST_F(PopupsTest, EveryGenericPopupIsANewOneAndAMissingActionDoesNothing) {
    auto first = GenericPopupProvider::View("A", "B");
    auto second = GenericPopupProvider::View("A", "B");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Transform().Parent(), &canvas->Transform());
    // The action was left out, so the click runs the empty one that Setup puts in its place.
    EXPECT_TRUE(first->AcceptButton()->Click());
}

TEST_F(PopupsTest, ButtonsOpenAPopupOpenAScreenAndCloseThePopup) {
    // Registered under the names given to the buttons below, which is how the view provider finds
    // them.
    host.World().RegisterTemplate("SettingsPopup", [this](Scene::World& world) {
        auto root = world.CreateUIObject("Settings");
        root->AddComponent<TracedView>(journal, "Settings");
        return root;
    });
    host.World().RegisterTemplate("ShopScreen", [this](Scene::World& world) {
        auto root = world.CreateUIObject("Shop");
        root->AddComponent<TracedView>(journal, "Shop");
        return root;
    });
    auto panel = host.World().CreateUIObject("Buttons");
    auto open = host.World().CreateUIObject("Open");
    // The button is added before the component that listens to it, which looks for it only when it
    // wakes.
    const auto openButton = open->AddComponent<UI::Button>();
    open->AddComponent<SharedUI::OpenPopup>()->SetPopupName("SettingsPopup");
    auto close = host.World().CreateUIObject("Close");
    const auto closeButton = close->AddComponent<UI::Button>();
    close->AddComponent<ClosePopup>();
    auto screen = host.World().CreateUIObject("Screen");
    const auto screenButton = screen->AddComponent<UI::Button>();
    screen->AddComponent<OpenScreen>()->SetScreenName("ShopScreen");

    openButton->Click();
    Run(0.4f);
    EXPECT_THAT(Take(), ElementsAre("Root.ShownOverlay", "Settings.Load", "Settings.Appear"));
    EXPECT_THAT(PopUpsTransition::CurrentOverlayViews(), ::testing::SizeIs(1));
    closeButton->Click();
    Run(0.4f);
    EXPECT_THAT(Take(),
                ElementsAre("Settings.Disappear", "Settings.Unload", "Root.DismissedOverlay"));
    screenButton->Click();
    // No frames are needed here: the screen is pushed without a transition of its own, on a
    // navigator with animations off.
    EXPECT_THAT(Take(), ElementsAre("Root.Disappear", "Shop.Load", "Shop.Appear"));

    Scene::Destroy(*open);
    Run(0.01f);
    EXPECT_FALSE(openButton->Click());
}

}  // namespace
}  // namespace Norvale::Application::SharedUI
