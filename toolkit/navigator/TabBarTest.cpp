/*
 * Drives a tab bar through a holding navigator and a hand-run frame loop, and judges it mostly by
 * the order of life-cycle events. The screens built from the templates write to one journal; Take
 * hands over what was written since the last call and empties it, so a bare Take drops the events
 * of the set-up. The holding navigator switches without frames, so the delays seen here come from
 * the tabs' own transitions.
 */
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/ui/CanvasGroup.h"
#include "testing/NavigatorTestSupport.h"
#include "toolkit/navigator/TabBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::ViewNavigator::Domain::TabBar;
using ::ViewNavigator::Domain::TabBarButton;
using ::ViewNavigator::Domain::View;

class TabBarTest : public NavigatorFixture {
  protected:
    TabBarTest() {
        for (const std::string name : {"TabA", "TabB", "TabC"}) {
            // The name is copied into the lambda because the template runs when a tab bar loads,
            // long after the loop variable is gone.
            host.World().RegisterTemplate(name, [this, name](Scene::World& world) {
                auto object = world.CreateUIObject(name);
                object->AddComponent<TracedView>(journal, name);
                return object;
            });
        }
        // Gives each button an animator of its own, since Activate and Deactivate do nothing
        // without one and Active reads it. The badge fields stay null, as nothing here touches
        // them.
        host.World().RegisterTemplate("TabButton", [](Scene::World& world) {
            auto object = world.CreateUIObject("TabButton");
            auto tabButton = object->AddComponent<TabBarButton>();
            tabButton->Animator = object->AddComponent<Animation::Animator>();
            auto widget = world.CreateUIObject("Button");
            widget->Transform().SetParent(&object->Transform(), false);
            tabButton->DockNavButton = widget->AddComponent<UI::Button>();
            return object;
        });
        root = MakeView("Root");
        outer = StartInstant(root);
    }

    // Takes the number of buttons apart from the views so that a test can make the two differ. The
    // fields are filled before the result is pushed because loading reads them.
    std::shared_ptr<TabBar> MakeTabBar(std::vector<std::string> views, std::size_t buttons,
                                       int defaultTab = 0) {
        auto object = host.World().CreateUIObject("Home");
        auto tabBar = object->AddComponent<TabBar>();
        tabBar->viewContainer = host.World().CreateUIObject("Views");
        tabBar->viewContainer->Transform().SetParent(&object->Transform(), false);
        tabBar->tabBarButtonsContainer = host.World().CreateUIObject("Buttons");
        tabBar->tabBarButtonsContainer->Transform().SetParent(&object->Transform(), false);
        tabBar->tabViews = std::move(views);
        tabBar->tabBarButtonTemplates.assign(buttons, "TabButton");
        tabBar->defaultTab = defaultTab;
        return tabBar;
    }

    std::shared_ptr<TabBar> ShownTabBar(int defaultTab = 0) {
        auto tabBar = MakeTabBar({"TabA", "TabB", "TabC"}, 3, defaultTab);
        outer->PushView(tabBar);
        return tabBar;
    }

    static bool Active(const std::shared_ptr<TabBarButton>& button) {
        return button->Animator->GetBool("Active");
    }
    // Clicks the widget instead of calling NavigateToIndex, so a tap has an effect only while the
    // tab bar listens to its buttons. The index is not checked.
    void Tap(const std::shared_ptr<TabBar>& tabBar, std::size_t index) {
        tabBar->TabBarButtons()[index]->DockNavButton->Click();
    }
    // At 0.05 s a frame the 0.35 s cross-fade takes seven frames, so six leave it running and
    // eight end it with one to spare.
    void Frames(int count) { host.RunFrames(count, 0.05f); }

    std::shared_ptr<TracedView> root;
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> outer;
};

TEST_F(TabBarTest, LoadingBuildsOneHiddenNavigatorPerTabAndShowsTheDefaultOne) {
    auto tabBar = ShownTabBar(1);
    EXPECT_THAT(Take(), ElementsAre("Root.Disappear", "TabA.Load", "TabB.Load", "TabC.Load",
                                    "TabB.Appear"));

    for (int index = 0; index < 3; ++index) {
        auto navigator = tabBar->GetNavigatorFromTab(index);
        EXPECT_EQ(navigator->GameObject()->Name(), "Navigator");
        EXPECT_EQ(navigator->Transform().Parent(), &tabBar->viewContainer->Transform());
        // Popping a tab's root has to reach the holding navigator, so each tab's navigator must
        // know it as its parent.
        EXPECT_EQ(navigator->Parent(), outer);
        EXPECT_EQ(navigator->IsVisible(), index == 1);
        EXPECT_EQ(navigator->GameObject()->ActiveSelf(), index == 1);
        EXPECT_EQ(Active(tabBar->TabBarButtons()[static_cast<std::size_t>(index)]), index == 1);
        EXPECT_EQ(tabBar->TabBarButtons()[static_cast<std::size_t>(index)]->Transform().Parent(),
                  &tabBar->tabBarButtonsContainer->Transform());
    }
}

TEST_F(TabBarTest, TappingAButtonCrossFadesToItsTab) {
    auto tabBar = ShownTabBar();
    Take();
    auto a = tabBar->GetNavigatorFromTab(0);
    auto b = tabBar->GetNavigatorFromTab(1);

    // Before a single frame runs, the old tab has disappeared, the flag has moved from one button
    // to the other and the new tab's object is active. Only TabB's Appear waits for the end of the
    // fade.
    Tap(tabBar, 1);
    EXPECT_THAT(Take(), ElementsAre("TabA.Disappear"));
    EXPECT_TRUE(b->GameObject()->ActiveSelf());
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(Active(tabBar->TabBarButtons()[0]));
    EXPECT_TRUE(Active(tabBar->TabBarButtons()[1]));
    Frames(6);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(a->GameObject()->ActiveSelf());
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("TabB.Appear"));
    EXPECT_FALSE(a->GameObject()->ActiveSelf());
    EXPECT_TRUE(b->IsVisible());
    EXPECT_FLOAT_EQ(b->GetComponent<UI::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(a->GetComponent<UI::CanvasGroup>()->Alpha(), 0.0f);
}

TEST_F(TabBarTest, ASwitchAskedForDuringACrossFadeStartsWhenItEnds) {
    auto tabBar = ShownTabBar();
    Take();
    Tap(tabBar, 1);
    Frames(2);
    // These requests arrive 0.10 s into the first fade. Each replaces the one before, so index 0
    // is dropped and 2 remains, and none of them cuts the running fade short.
    Tap(tabBar, 2);
    Tap(tabBar, 0);
    Tap(tabBar, 2);
    EXPECT_THAT(Take(), ElementsAre("TabA.Disappear"));
    // Eight frames have now run since the first tap: the fade has ended, TabB has become current,
    // and the waiting switch has started from it, so TabB appears and disappears again.
    Frames(6);
    EXPECT_THAT(Take(), ElementsAre("TabB.Appear", "TabB.Disappear"));
    EXPECT_TRUE(Active(tabBar->TabBarButtons()[2]));
    Frames(8);
    EXPECT_THAT(Take(), ElementsAre("TabC.Appear"));
    for (int index = 0; index < 3; ++index) {
        auto navigator = tabBar->GetNavigatorFromTab(index);
        EXPECT_EQ(navigator->GameObject()->ActiveSelf(), index == 2);
        EXPECT_EQ(navigator->IsVisible(), index == 2);
        EXPECT_EQ(Active(tabBar->TabBarButtons()[static_cast<std::size_t>(index)]), index == 2);
    }
}

TEST_F(TabBarTest, TappingTheTabAlreadyShownDoesNothing) {
    auto tabBar = ShownTabBar();
    Take();
    // The flag is cleared by hand so that a needless second marking of the current button would
    // show up as true.
    tabBar->TabBarButtons()[0]->Animator->SetBool("Active", false);
    Tap(tabBar, 0);
    Frames(8);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(Active(tabBar->TabBarButtons()[0]));
}

TEST_F(TabBarTest, ClicksAreHeardOnlyWhileTheTabBarIsShownOncePerAppear) {
    auto tabBar = ShownTabBar();
    auto cover = MakeView("Cover");
    outer->PushView(cover);
    Take();

    // With the cover on top the tap is lost, not stored: after the pop it is TabA that appears,
    // and a new tap is needed to reach TabB.
    Tap(tabBar, 1);
    Frames(8);
    EXPECT_THAT(Take(), IsEmpty());

    outer->PopView();
    EXPECT_THAT(Take(), ElementsAre("Cover.Disappear", "TabA.Appear", "Cover.Unload"));
    Tap(tabBar, 1);
    Frames(8);
    EXPECT_THAT(Take(), ElementsAre("TabA.Disappear", "TabB.Appear"));
}

TEST_F(TabBarTest, OverlaysOverTheTabBarReachOnlyTheCurrentTab) {
    auto tabBar = ShownTabBar();
    Take();
    outer->PushOverlayView(MakeView("Popup"));
    outer->DismissView();
    EXPECT_THAT(Take(), ElementsAre("TabA.ShownOverlay", "Popup.Load", "Popup.Appear",
                                    "Popup.Disappear", "Popup.Unload", "TabA.DismissedOverlay"));
}

TEST_F(TabBarTest, APushInAHiddenTabCompletesWithoutAppear) {
    auto tabBar = ShownTabBar();
    Take();
    // The hidden tab's navigator loads the new screen and sends TabB its Disappear, although TabB
    // never appeared. Eight frames give the push time to end, and Inside must still have no
    // Appear.
    tabBar->GetNavigatorFromTab(1)->PushView(MakeView("Inside"));
    Frames(8);
    EXPECT_THAT(Take(), ElementsAre("TabB.Disappear", "Inside.Load"));
}

TEST_F(TabBarTest, PoppingATabsRootPopsTheTabBarWhichDestroysWhatItBuilt) {
    auto tabBar = ShownTabBar();
    // These handles are taken before the pop so that the objects can still be asked afterwards
    // whether they are alive. That is checked one frame after the unload events.
    const auto navigators =
        std::vector{tabBar->GetNavigatorFromTab(0), tabBar->GetNavigatorFromTab(1),
                    tabBar->GetNavigatorFromTab(2)};
    const auto buttons = tabBar->TabBarButtons();
    std::vector<std::shared_ptr<View>> roots;
    for (const auto& navigator : navigators) roots.push_back(navigator->CurrentView());
    Take();

    navigators[0]->PopView();
    EXPECT_THAT(Take(), ElementsAre("TabA.Disappear", "Root.Appear", "TabA.Unload", "TabB.Unload",
                                    "TabC.Unload"));
    EXPECT_THAT(outer->Views(), ElementsAre(root));
    Frames(1);
    for (const auto& navigator : navigators) EXPECT_FALSE(navigator->IsAlive());
    for (const auto& button : buttons) EXPECT_FALSE(button->IsAlive());
    for (const auto& view : roots) EXPECT_FALSE(view->IsAlive());

    // A later load builds the tabs anew from the templates.
    outer->PushView(tabBar);
    EXPECT_THAT(Take(), ElementsAre("Root.Disappear", "TabA.Load", "TabB.Load", "TabC.Load",
                                    "TabA.Appear"));
    // The old navigator is still held in the list, so its address cannot have been reused and a
    // different pointer proves a new object.
    EXPECT_NE(tabBar->GetNavigatorFromTab(0), navigators[0]);
}

TEST_F(TabBarTest, ConfigurationErrorsAreReportedWithTheirMessages) {
    struct Case {
        std::vector<std::string> views;
        std::size_t buttons;
        int defaultTab;
        const char* message;
    };
    // Two views with one button break the count rule. With two tabs the valid defaults are 0 and
    // 1, so 2 is the first one refused. Without tabs even 0 has no button, so an empty tab bar
    // cannot load.
    const std::vector<Case> cases = {
        {{"TabA", "TabB"},
         1,
         0,
         "The number of TabBar Buttons and Views defer. Quantity of TabBar Buttons must be "
         "exactly the same to Views."},
        {{"TabA", "TabB"},
         2,
         2,
         "The Default Tab is greater than the number of TabBar Buttons you have. Please set "
         "DefaultTab variable to a lower number."},
        {{},
         0,
         0,
         "The Default Tab is greater than the number of TabBar Buttons you have. Please set "
         "DefaultTab variable to a lower number."},
    };
    for (const Case& c : cases) {
        auto tabBar = MakeTabBar(c.views, c.buttons, c.defaultTab);
        try {
            outer->PushView(tabBar);
            ADD_FAILURE() << "expected a failure";
        } catch (const System::Exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(TabBarTest, GetNavigatorFromTabRefusesIndexesOutsideTheTabs) {
    auto tabBar = ShownTabBar();
    // With three tabs 3 is the first index past the end; -1 checks that a negative index is
    // refused too, with the same wording.
    for (const int index : {3, 7, -1}) {
        try {
            tabBar->GetNavigatorFromTab(index);
            ADD_FAILURE() << "expected a failure";
        } catch (const System::Exception& error) {
            EXPECT_EQ(error.what(), "Index " + std::to_string(index) +
                                        " is greater than the number of TabBar Buttons");
        }
    }
    EXPECT_THROW(tabBar->NavigateToIndex(3), System::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Norvale::Testing
