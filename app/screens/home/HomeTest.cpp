/*
 * Runs the home screen through its real templates, provider and presenter, with feature checks and
 * metrics replaced by doubles and the game's own tabs by plain views. The fixture registers
 * services and templates first; a test then asks the provider for the home, or builds a bare tab
 * bar with ChooseTabs, and reads its public fields. Tests hide and show the buttons by publishing
 * on the bus. The last test leaves the home aside and checks the events tab's logging.
 */
#include "app/di/DependencyManager.h"
#include "app/features/FeatureInterfaces.h"
#include "app/features/events/EventsTemplates.h"
#include "app/features/events/VantaEventsScreen.h"
#include "app/screens/home/FlexibleTabBar.h"
#include "app/screens/home/HomeScreenProvider.h"
#include "app/screens/home/HomeTemplates.h"
#include "app/screens/home/VantaHomeScreen.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "toolkit/navigator/TabBarButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Home {
namespace {

using Application::DependencyManager;
using ::testing::ElementsAre;

// Keeps every event the game logs, as "<prefix>_<name>".
// The features switched on, by name.
class EnabledFeatures final : public FeatureChecker::Domain::FeatureCheck {
  public:
    // An exact match on the name. The order of `enabled` has no effect, so a test can list
    // features in another order than the tab bar does.
    bool IsFeatureEnabled(const std::string& feature) const override {
        return std::find(enabled.begin(), enabled.end(), feature) != enabled.end();
    }
    // Read at each call, so a test can still change it after the fixture has registered the
    // object.
    std::vector<std::string> enabled;
};

// GoogleTest constructs a new fixture for each test, so the doubles and the scoped members below
// are made anew every time.
class HomeTest : public Testing::NavigatorFixture {
  protected:
    HomeTest() {
        // Services go in before any home is made: the screen resolves the event bus in its Awake,
        // and the tab choice resolves the feature check in its own.
        DependencyManager::Register<Application::ApplicationEventBus,
                                    Application::VantaApplicationEventBus>();
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureCheck>(features);
        RegisterHomeTemplates(host.World());
        Events::RegisterEventsTemplates(host.World());
        RegisterGameTabs();
        // Kept so that tests can publish. The visibility tests pass only if the presenter resolves
        // this same instance.
        bus = DependencyManager::Resolve<Application::ApplicationEventBus>();
    }

    // The dashboard, garage, shop and ranking tabs are the game's: each is a plain view with a
    // plain button here.
    void RegisterGameTabs() {
        const std::pair<const char*, const char*> tabs[] = {
            {"DashboardScreen", "DashboardTabButton"},
            {"CustomizationScreen", "GarageTabButton"},
            {"ShopScreen", "ShopTabButton"},
            {"SeasonalRankingScreen", "RankingTabButton"}};
        for (const auto& [screen, button] : tabs) {
            // The init-capture copies a pointer to a string literal, which stays valid when the
            // template runs after the local array is gone.
            host.World().RegisterTemplate(screen, [this, screen = screen](Scene::World& world) {
                auto root = world.CreateUIObject(screen);
                root->AddComponent<Testing::TracedView>(journal, screen);
                return root;
            });
            host.World().RegisterTemplate(button, [button = button](Scene::World& world) {
                auto root = world.CreateUIObject(button);
                auto tab = root->AddComponent<::ViewNavigator::Domain::TabBarButton>();
                tab->Animator = root->AddComponent<Animation::Animator>();
                tab->DockNavButton = root->AddComponent<UI::Button>();
                tab->Badge = world.CreateUIObject("Badge");
                tab->Badge->Transform().SetParent(&root->Transform(), false);
                tab->BadgeText = tab->Badge->AddComponent<UI::Label>();
                return root;
            });
        }
    }

    std::shared_ptr<VantaHomeScreen> HomeOf(
        const std::shared_ptr<::ViewNavigator::Domain::TabBar>& tabs) {
        return tabs->GetComponent<VantaHomeScreen>();
    }

    // Members are destroyed in reverse order: the features, bus and metrics references go first,
    // then the view cache and the resource store, and the registry last.
    Application::ScopedDependencyRegistry registry;
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Application::ApplicationEventBus> bus;
    std::shared_ptr<EnabledFeatures> features = std::make_shared<EnabledFeatures>();

    // A tab bar with a default of one tab and one configuration per feature "A", "B", "C".
    std::shared_ptr<::ViewNavigator::Domain::TabBar> ChooseTabs() {
        auto object = host.World().CreateUIObject("Tabs");
        // Inactive while the fields are filled, so that Awake waits for SetActive(true) and
        // chooses from the finished setup.
        object->SetActive(false);
        auto tabs = object->AddComponent<::ViewNavigator::Domain::TabBar>();
        // Leftovers that no configuration shares: initial tab 3 is outside the 0, 1 and 2 used
        // below, so a field that Apply failed to replace would show in the checks.
        tabs->tabViews = {"Old"};
        tabs->tabBarButtonTemplates = {"OldButton", "OldButton"};
        tabs->defaultTab = 3;
        auto flexible = object->AddComponent<FlexibleTabBar>();
        flexible->tabBar = tabs;
        flexible->defaultConfiguration = TabBarConfiguration{0, {"Default"}, {"DefaultButton"}};
        flexible->feature = {"A", "B", "C"};
        // The sets hold 2, 3 and 1 tabs, so their sizes tell them apart. The third shares initial
        // tab 0 with the default, and only its lists identify it.
        flexible->configuration = {
            TabBarConfiguration{1, {"A1", "A2"}, {"AB1", "AB2"}},
            TabBarConfiguration{2, {"B1", "B2", "B3"}, {"BB1", "BB2", "BB3"}},
            TabBarConfiguration{0, {"C1"}, {"CB1"}}};
        object->SetActive(true);
        return tabs;
    }
};

TEST_F(HomeTest, TheHomeScreenIsMadeOnceWithTheDefaultTabsAndTheirButtons) {
    auto home = HomeScreenProvider::View();
    // The same pointer twice: the second call returns the cached view and instantiates nothing.
    EXPECT_EQ(HomeScreenProvider::View(), home);
    EXPECT_EQ(home->defaultTab, 0);
    // The dashboard's garage button opens tab 1.
    EXPECT_THAT(home->tabViews, ElementsAre("DashboardScreen", "CustomizationScreen", "ShopScreen",
                                            "SeasonalRankingScreen", "EventsScreen"));
    EXPECT_THAT(home->tabBarButtonTemplates,
                ElementsAre("DashboardTabButton", "GarageTabButton", "ShopTabButton",
                            "RankingTabButton", "EventsTabButton"));

    auto navigator = Instant(MakeView("Splash"));
    navigator->StartNavigation();
    // Up to here only template names were compared. Once the home is on a navigator, its buttons
    // and the root view of each tab can be checked as real objects.
    navigator->RestartNavigation(home);
    // Ends the test if a tab is missing, because the lookups below use the indexes 0 to 4.
    ASSERT_EQ(home->TabBarButtons().size(), 5u);
    const char* const names[] = {"DashboardScreen", "CustomizationScreen", "ShopScreen",
                                 "SeasonalRankingScreen"};
    // The first four tabs are plain views, recognised by the name they were built with; the fifth
    // is the real events screen and is checked by its type.
    for (int tab = 0; tab < 4; ++tab) {
        auto view = home->GetNavigatorFromTab(tab)->CurrentView();
        EXPECT_EQ(std::dynamic_pointer_cast<Testing::TracedView>(view)->Name(), names[tab]);
    }
    auto events = home->GetNavigatorFromTab(4)->CurrentView();
    EXPECT_NE(std::dynamic_pointer_cast<Events::VantaEventsScreen>(events), nullptr);
}

TEST_F(HomeTest, TheTabButtonsHideFromStartGameUntilReturnToHome) {
    auto home = HomeScreenProvider::View();
    auto navigator = Instant(MakeView("Splash"));
    navigator->StartNavigation();
    navigator->RestartNavigation(home);
    const auto buttons = home->tabBarButtonsContainer;
    EXPECT_TRUE(buttons->ActiveSelf());

    bus->Publish(Application::StartGameEvent::Topic, nullptr);
    EXPECT_FALSE(buttons->ActiveSelf());
    // A second start must leave the row hidden and not toggle it back; the second return below
    // checks the same for showing.
    bus->Publish(Application::StartGameEvent::Topic, nullptr);
    EXPECT_FALSE(buttons->ActiveSelf());
    bus->Publish(Application::ReturnToHomeEvent::Topic, nullptr);
    EXPECT_TRUE(buttons->ActiveSelf());
    // This return carries an event where the one before carried null. The handler ignores its
    // argument, so both show the row.
    bus->Publish(Application::ReturnToHomeEvent::Topic, Application::ReturnToHomeEvent{});
    EXPECT_TRUE(buttons->ActiveSelf());

    // Enabled again: the topics are heard once more, with no visible difference.
    home->GameObject()->SetActive(false);
    // Enabling adds another pair of subscriptions to those already held, so each event below
    // reaches the screen more than once.
    home->GameObject()->SetActive(true);
    bus->Publish(Application::StartGameEvent::Topic, nullptr);
    EXPECT_FALSE(buttons->ActiveSelf());
    bus->Publish(Application::ReturnToHomeEvent::Topic, nullptr);
    EXPECT_TRUE(buttons->ActiveSelf());
}

TEST_F(HomeTest, ADestroyedHomeScreenStopsListening) {
    auto home = HomeScreenProvider::View();
    host.World().Destroy(*home->GameObject());
    // A frame is run so that the destruction is complete before the event goes out; a presenter
    // still subscribed would call into a destroyed screen.
    host.RunFrames(1, 0.1f);
    bus->Publish(Application::StartGameEvent::Topic, nullptr);
    // `home` still holds the old tab bar, so its address cannot be reused, and a different pointer
    // proves that a new one was made.
    EXPECT_NE(HomeScreenProvider::View(), home);
}

TEST_F(HomeTest, WithNoListedFeatureOnTheDefaultTabsReplaceTheTabBarsOwnWhole) {
    // This feature is enabled but is not in the tab bar's list, so no configuration replaces the
    // default.
    features->enabled = {"Other"};
    auto tabs = ChooseTabs();
    EXPECT_EQ(tabs->defaultTab, 0);
    EXPECT_THAT(tabs->tabViews, ElementsAre("Default"));
    EXPECT_THAT(tabs->tabBarButtonTemplates, ElementsAre("DefaultButton"));
}

TEST_F(HomeTest, TheLastEnabledFeatureInListOrderDecidesTheWholeTabSet) {
    // Enabled as B, A on purpose: the loop follows the tab bar's list, applies A, then B, and
    // skips C, which leaves initial tab 2.
    features->enabled = {"B", "A"};
    auto tabs = ChooseTabs();
    EXPECT_EQ(tabs->defaultTab, 2);
    EXPECT_THAT(tabs->tabViews, ElementsAre("B1", "B2", "B3"));
    EXPECT_THAT(tabs->tabBarButtonTemplates, ElementsAre("BB1", "BB2", "BB3"));

    // A is applied, B skipped, and C then replaces A. Nothing of A's two tabs remains beside C1,
    // because the lists are replaced and not merged.
    features->enabled = {"A", "C"};
    auto later = ChooseTabs();
    EXPECT_EQ(later->defaultTab, 0);
    EXPECT_THAT(later->tabViews, ElementsAre("C1"));
    EXPECT_THAT(later->tabBarButtonTemplates, ElementsAre("CB1"));
    // A feature switched on later changes nothing: the choice is made once.
    features->enabled = {"A"};
    EXPECT_THAT(later->tabViews, ElementsAre("C1"));
}

TEST_F(HomeTest, TheEventsTabLogsItsViewEachTimeItIsEnabledThenRaisesOnEnabled) {
    auto screen = host.World().Instantiate<Events::VantaEventsScreen>("EventsScreen");
    std::vector<std::string> order;
    // Listeners are added after Instantiate, so the first enabling is logged but leaves no entry
    // in `order`, which therefore starts with "disabled".
    screen->OnEnabled().AddListener(
        [&] { order.push_back("enabled after " + std::to_string(metrics->Events().size())); });
    screen->OnDisabled().AddListener([&] { order.push_back("disabled"); });
    EXPECT_THAT(metrics->Lines(), ElementsAre("nav_view_events"));
    screen->GameObject()->SetActive(false);
    screen->GameObject()->SetActive(true);
    screen->GameObject()->SetActive(false);
    screen->GameObject()->SetActive(true);
    EXPECT_THAT(metrics->Lines(),
                ElementsAre("nav_view_events", "nav_view_events", "nav_view_events"));
    // The number is the count of logged events when the listener ran: 2 at the second enabling
    // means that its line was already written.
    EXPECT_THAT(order, ElementsAre("disabled", "enabled after 2", "disabled", "enabled after 3"));
    // The screen outlives `order`: the scene's end disables it.
    screen->OnEnabled().RemoveAllListeners();
    screen->OnDisabled().RemoveAllListeners();
}

}  // namespace
}  // namespace Norvale::Features::Home
