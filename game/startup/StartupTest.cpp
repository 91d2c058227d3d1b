// The client's start against the local test back-end: the start scene, the shared dependencies,
// the modules, the splash sequence over real requests, its failures and the warm start.

#include "app/di/DependencyManager.h"
#include "app/screens/splash/VantaSplashScreen.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/ui/popups/VantaGenericPopup.h"
#include "app/startup/Context.h"
#include "app/startup/MainScene.h"
#include "economy/customization/VantaDelivery/VantaCustomizationScreen.h"
#include "economy/customization/VantaDelivery/VantaCustomizationTabBarBadgeHandler.h"
#include "economy/shop/Screen/VantaShopScreen.h"
#include "game/dashboard/VantaDashboardScreen.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/startup/ConfigurationAssets.h"
#include "game/startup/GameSceneObjects.h"
#include "host/analytics/RecordingAnalyticsSdks.h"
#include "platform_if/analytics/Amplitude.h"
#include "platform_if/input/Input.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/time/IFrameLoop.h"
#include "platform_if/ui/Canvas.h"
#include "progression/metrics/VantaMetricsHandler.h"
#include "progression/ranking/VantaDelivery/VantaSeasonalRankingScreen.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingTabBarBadgeHandler.h"
#include "testing/NetworkTestHost.h"
#include "testing/WholeClient.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/TabBar.h"
#include "toolkit/navigator/ViewNavigatorUtilities.h"
#include "toolkit/ui/CanvasResizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Norvale::Application {
namespace {

// The shipped start scene, and a start scene of the test's own whose start-up waits to switch on
// one object.
class StartupTest : public ::testing::Test {
  protected:
    // Registers only the recipe of the test scene. The function runs when a test loads
    // "Scenes/test", so it reads client.Modules() at that moment, and a test may change the
    // modules up to then. It captures the fixture and sets waiting anew at each load.
    StartupTest() {
        client.World().RegisterScene("Scenes/test", [this](Scene::World& world) {
            auto camera = world.CreateObject("Main Camera")->AddComponent<Scene::Camera>();
            waiting = world.CreateObject("Session");
            // Starts switched off, so that finding it active later shows the start-up has switched
            // it on.
            waiting->SetActive(false);
            auto context = world.CreateObject("Context")->AddComponent<Context>();
            context->canvasCamera = camera;
            context->activeAfterInitialization = {waiting};
            context->modules = client.Modules();
            context->registerConfigurationAssets = RegisterConfigurationAssets;
        });
    }

    // The count runs on across scene loads: after a second successful start it is 2, not 1 again.
    int Authenticated() const { return client.Seen(AuthenticatedEvent::Topic); }
    std::shared_ptr<ApplicationEventBus> Bus() const { return client.Bus(); }
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> AppNavigator() const {
        return client.AppNavigator();
    }

    // Declared first because host and world below are references taken from it, and members are
    // initialised in the order of their declaration.
    Testing::WholeClient client;
    Testing::NetworkTestHost& host = client.Network();
    Scene::World& world = client.World();
    std::shared_ptr<Scene::GameObject> waiting;
};

// Follows a first start from the splash to the home screen: first the frame settings and the
// splash, then the canvas that holds the views, then the requests and the single announcement.
TEST_F(StartupTest, AColdStartSignsUpAGuestAndReachesTheHomeScreenOnce) {
    client.Load(MainSceneName);
    EXPECT_EQ(Platform::CurrentFrameLoop().Time().TargetFrameRate(), 60);
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    const auto splash = client.Current<Features::Splash::VantaSplashScreen>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->logoImage->Sprite(), "logo_en");

    // This call would create a canvas if there were none, so the parent check below matters: it
    // shows that the navigator already sits under this very canvas.
    const auto views = ::ViewNavigator::Utilities::ViewNavigatorUtilities::GetOrInstantiateCanvas();
    const auto canvas = views->GameObject();
    EXPECT_EQ(canvas->Name(), "ViewsCanvas");
    EXPECT_EQ(&AppNavigator()->Transform().Parent()->GameObject(), canvas.get());
    EXPECT_EQ(views->SortingLayerName(), "GameUI");
    EXPECT_EQ(views->WorldCamera(), world.FindObjectOfType<Scene::Camera>());
    EXPECT_EQ(canvas->GetComponent<UI::CanvasScaler>()->ReferenceResolution().x, 1152);
    EXPECT_EQ(canvas->GetComponent<UI::CanvasScaler>()->ReferenceResolution().y, 2048);
    EXPECT_NE(canvas->GetComponent<Utils::CanvasResizer>(), nullptr);

    // Drives the host until the start-up announces the player; the splash checks above have to
    // come before this, while the splash is still the current view.
    ASSERT_TRUE(host.RunUntil([&] { return Authenticated() > 0; }));
    EXPECT_NE(
        std::dynamic_pointer_cast<::ViewNavigator::Domain::TabBar>(AppNavigator()->CurrentView()),
        nullptr);
    // One view means the home tab bar has replaced the splash and does not lie on top of it.
    EXPECT_EQ(AppNavigator()->Views().size(), 1u);
    EXPECT_TRUE(Engine::Preferences::HasKey("Application/UserDetails"));
    EXPECT_EQ(client.Count("POST", "/pelluna/guest"), 1);
    EXPECT_EQ(client.Count("GET", "/user/config"), 1);
    // Runs on a little after the first announcement, so that a second one would be counted by the
    // next check.
    host.RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Authenticated(), 1);
    EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty());
}

// Covers both halves of the rule: the first announcement switches the object on, and a later one
// leaves it alone.
TEST_F(StartupTest, TheWaitingObjectsAreSwitchedOnByTheFirstAnnouncementOnly) {
    client.Load("Scenes/test");
    EXPECT_FALSE(waiting->ActiveSelf());
    ASSERT_TRUE(host.RunUntil([&] { return Authenticated() > 0; }));
    EXPECT_TRUE(waiting->ActiveSelf());
    // Switched off by hand and announced again: a listener still subscribed would switch it back
    // on.
    waiting->SetActive(false);
    Bus()->Publish(AuthenticatedEvent::Topic, nullptr);
    EXPECT_FALSE(waiting->ActiveSelf());
}

// Loads the start scene twice in one process. The second start must build a new bus and splash,
// but reuse the account the first one stored.
TEST_F(StartupTest, ReloadingTheStartSceneStartsAgainWithTheStoredAccount) {
    client.Load(MainSceneName);
    ASSERT_TRUE(host.RunUntil([&] { return Authenticated() > 0; }));
    // Holding the first bus keeps it alive, so the new bus cannot be given the same address and
    // pass for the old one in the comparison below.
    const auto firstBus = Bus();
    // Searches the world's root objects by name and gives an empty pointer when there is no
    // console canvas.
    const auto console = [&] {
        for (const auto& root : world.RootObjects()) {
            if (root->Name() == Context::ConsoleCanvasName) return root;
        }
        return std::shared_ptr<Scene::GameObject>();
    };
    const auto consoleCanvas = console();

    client.Load(MainSceneName);
    EXPECT_NE(Bus(), firstBus);
    EXPECT_NE(client.Current<Features::Splash::VantaSplashScreen>(), nullptr);
    // Waits for 2 because the first start's announcement is still in the count.
    ASSERT_TRUE(host.RunUntil([&] { return Authenticated() == 2; }));
    // Still one sign-up after two starts, while the configuration is requested once by each start.
    EXPECT_EQ(client.Count("POST", "/pelluna/guest"), 1);
    EXPECT_EQ(client.Count("GET", "/user/config"), 2);
    // Compared only if the first start made a console; it must then be the same object, neither
    // rebuilt nor lost by the reload.
    if (consoleCanvas) {
        EXPECT_EQ(console(), consoleCanvas);
    }
    EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty());
}

// A second handler would log every race event twice, also after the scene is loaded again.
TEST_F(StartupTest, TheStartSceneHasOneMetricsHandlerLoggingEachRaceEventOnce) {
    // Counts the logged answer events in the recording Amplitude SDK, where the event name is the
    // first argument of a LogEvent call. The cast needs that SDK to be the installed one.
    const auto answers = [] {
        const auto sdk =
            std::dynamic_pointer_cast<Host::RecordingAmplitudeSdk>(Engine::Amplitude::Instance());
        int count = 0;
        for (const auto& call : sdk->Calls("LogEvent")) {
            count += call.Arguments.at(0) == Engine::AnalyticsValue("gpy_answer_question") ? 1 : 0;
        }
        return count;
    };
    // Each load publishes one event, so the total must equal the load number: 1, then 2. Two
    // handlers would give 2 on the first load, and a handler left over from the first load would
    // give 3 on the second.
    for (int load = 1; load <= 2; ++load) {
        client.Load(MainSceneName);
        ASSERT_TRUE(host.RunUntil([&] { return Authenticated() == load; }));
        const auto handlers = world.FindObjectsOfType<Features::Metrics::VantaMetricsHandler>(true);
        ASSERT_EQ(handlers.size(), 1u);
        EXPECT_EQ(handlers[0]->GameObject()->Name(), MetricsHandlerObjectName);
        Bus()->Publish(Features::Gameplay::Core::Domain::Events::GameStatusEvent::Topic,
                       Features::Gameplay::Core::Domain::Events::GameStatusEvent{});
        EXPECT_EQ(answers(), load);
    }
    EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty());
}

// Dashboard 0, garage 1 (the dashboard's garage button opens it), shop 2, ranking 3, events 4;
// the garage's and the ranking's badges sit on their own tabs' buttons.
TEST_F(StartupTest, TheHomeTabsAreDashboardGarageShopRankingAndEvents) {
    // Checks what each tab holds, then moves from the dashboard to the garage by the dashboard's
    // own button and on to the shop by the tab bar.
    client.Load(MainSceneName);
    ASSERT_TRUE(host.RunUntil([&] { return Authenticated() > 0; }));
    const auto home = client.Current<::ViewNavigator::Domain::TabBar>();
    ASSERT_NE(home, nullptr);
    const auto& buttons = home->TabBarButtons();
    ASSERT_EQ(buttons.size(), 5u);
    using Features::Customization::VantaDelivery::VantaCustomizationTabBarBadgeHandler;
    using Features::Ranking::VantaDelivery::Widgets::VantaRankingTabBarBadgeHandler;
    // Each button is compared both ways, so a badge handler that is missing from its tab fails,
    // and so does one that sits on a wrong tab.
    for (std::size_t tab = 0; tab < buttons.size(); ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(buttons[tab]->GetComponent<VantaCustomizationTabBarBadgeHandler>() != nullptr,
                  tab == 1);
        EXPECT_EQ(buttons[tab]->GetComponent<VantaRankingTabBarBadgeHandler>() != nullptr,
                  tab == 3);
    }
    // Each tab has a navigator of its own; this gives the view on show in it, even for a tab that
    // is not visible.
    const auto root = [&](int tab) { return home->GetNavigatorFromTab(tab)->CurrentView(); };
    const auto shown = [&](int tab) {
        return home->GetNavigatorFromTab(tab)->GameObject()->ActiveInHierarchy();
    };
    const auto dashboard =
        std::dynamic_pointer_cast<Features::Dashboard::VantaDashboardScreen>(root(0));
    ASSERT_NE(dashboard, nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<Features::Customization::VantaDelivery::VantaCustomizationScreen>(
            root(1)),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Features::Shop::Screen::VantaShopScreen>(root(2)), nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<Features::Ranking::VantaDelivery::VantaSeasonalRankingScreen>(
            root(3)),
        nullptr);
    EXPECT_TRUE(shown(0));

    int garageShown = 0;
    // Subscribed just before the click, so the count covers only what the click brings about.
    const auto garage =
        Bus()->Get(CustomizationScreenShownEvent::Topic).Subscribe([&](const Reactive::Unit&) {
            ++garageShown;
        });
    dashboard->customizationButton->Click();
    // Waits for both conditions, since the garage may be visible before the dashboard has been
    // hidden.
    ASSERT_TRUE(host.RunUntil([&] { return shown(1) && !shown(0); }));
    EXPECT_EQ(garageShown, 1);

    buttons[2]->DockNavButton->Click();
    ASSERT_TRUE(host.RunUntil([&] { return shown(2) && !shown(1); }));
    // The subscription writes to a local variable, while the client outlives the test body, so it
    // is ended here.
    garage->Dispose();
    EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty());
}

// One failed configuration request must lead to one popup and no announcement; its button must
// then complete the start without a second sign-up.
TEST_F(StartupTest, AFailedServerTimeShowsOnePopupWhoseButtonRunsTheSequenceAgain) {
    // Set before the load so that it meets the first request: with times at 1, the first GET is
    // answered with 500 and the repeated one goes through.
    client.Control("POST", "faults",
                   {{"method", "GET"},
                    {"path", "/user/config"},
                    {"kind", "status"},
                    {"status", 500},
                    {"times", 1}});
    client.Load(MainSceneName);
    std::shared_ptr<SharedUI::VantaGenericPopup> popup;
    // The condition also stores the popup it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(host.RunUntil([&] {
        popup = world.FindObjectOfType<SharedUI::VantaGenericPopup>();
        return popup != nullptr;
    }));
    // Leaves time for a second popup or a late announcement to turn up before they are ruled out.
    host.RunFor(std::chrono::milliseconds(400));
    EXPECT_EQ(world.FindObjectsOfType<SharedUI::VantaGenericPopup>().size(), 1u);
    EXPECT_EQ(Authenticated(), 0);
    // The splash must still be the navigator's first view while the popup is shown.
    EXPECT_NE(std::dynamic_pointer_cast<Features::Splash::VantaSplashScreen>(
                  AppNavigator()->Views().front()),
              nullptr);

    int returns = 0;
    // Counts the event the button is expected to publish; the payload is ignored.
    const auto home = Bus()->Get(ReturnToHomeEvent::Topic).Subscribe([&](auto&&) { ++returns; });
    popup->AcceptButton()->Click();
    ASSERT_TRUE(host.RunUntil([&] { return Authenticated() > 0; }));
    home->Dispose();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(Authenticated(), 1);
    EXPECT_EQ(client.Count("POST", "/pelluna/guest"), 1);
    // The failed request and the repeated one make two.
    EXPECT_EQ(client.Count("GET", "/user/config"), 2);
    // The popup destroys itself a second after it has gone.
    host.RunFor(std::chrono::milliseconds(1200));
}

// Registers a key the shared dependencies have registered already.
class DuplicateBusModule final : public GameModule {
  public:
    void Initialize() override {
        DependencyManager::Register<ApplicationEventBus, VantaApplicationEventBus>();
    }
};

// Reports through the caller's flag whether its Initialize was reached. It keeps a reference, so
// the flag must outlive the module.
class LaterModule final : public GameModule {
  public:
    explicit LaterModule(bool& ran) : ran_(ran) {}
    void Initialize() override { ran_ = true; }

  private:
    bool& ran_;
};

// An error in one module's Initialize must end the start-up there: the next module does not run
// and no splash appears.
TEST_F(StartupTest, AModuleThatRegistersAKeyTwiceStopsTheStartUp) {
    bool laterRan = false;
    // Replaces the client's usual modules, and has to do so before the load, when the scene hands
    // them to its Context.
    client.Modules() = GameModuleCatalog();
    // The order matters: the failing module goes in first, so that the flag of the second tells
    // whether the start-up went on.
    client.Modules()
        .Add("NotificationsModule", [] { return std::make_shared<DuplicateBusModule>(); })
        .Add("LivesModule", [&] { return std::make_shared<LaterModule>(laterRan); });
    world.LoadScene("Scenes/test");
    host.Step();
    EXPECT_FALSE(laterRan);
    // ElementsAre with one matcher demands exactly one error, so a follow-up failure would also
    // fail the test.
    EXPECT_THAT(host.UnhandledErrors(),
                ::testing::ElementsAre(::testing::HasSubstr("is already set")));
    EXPECT_EQ(world.FindObjectOfType<Features::Splash::VantaSplashScreen>(), nullptr);
}

}  // namespace
}  // namespace Norvale::Application
