// The client's start against the local test back-end: the start scene, the shared dependencies,
// the modules, the splash sequence over real requests, its failures and the warm start.

#include "app/di/DependencyManager.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/screens/splash/VantaSplashScreen.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/ui/popups/VantaGenericPopup.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "app/startup/Context.h"
#include "app/startup/MainScene.h"
#include "core/logger/Log.h"
#include "economy/customization/VantaDelivery/VantaCustomizationScreen.h"
#include "economy/customization/VantaDelivery/VantaCustomizationTabBarBadgeHandler.h"
#include "economy/shop/Screen/VantaShopScreen.h"
#include "game/dashboard/VantaDashboardScreen.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/startup/AllGameModules.h"
#include "game/startup/ConfigurationAssets.h"
#include "game/startup/GameSceneObjects.h"
#include "game/startup/GameTemplates.h"
#include "host/analytics/RecordingAnalyticsSdks.h"
#include "host/audio/WaveClipStore.h"
#include "host/device/NativeComponents.h"
#include "host/firebase/ScriptedFirebasePlatform.h"
#include "host/graphics/ImageTextureStore.h"
#include "host/graphics/PngJpegImageDecoder.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform/ads/config/XAdsSettings.h"
#include "platform/ads/service/XAdsService.h"
#include "platform/remoteconfig/PlatformServicesExtensions.h"
#include "platform_if/analytics/Amplitude.h"
#include "platform_if/analytics/Braze.h"
#include "platform_if/analytics/FirebaseAnalytics.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/firebase/FirebasePlatform.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/input/Input.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/time/IFrameLoop.h"
#include "platform_if/ui/Canvas.h"
#include "progression/ads/ZadirIvaService.h"
#include "progression/metrics/VantaMetricsHandler.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "progression/ranking/VantaDelivery/VantaSeasonalRankingScreen.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingTabBarBadgeHandler.h"
#include "testing/AppsFlyerRecording.h"
#include "testing/CrashReportingRecording.h"
#include "testing/HttpPump.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/TabBar.h"
#include "toolkit/navigator/ViewNavigatorUtilities.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/ui/CanvasResizer.h"
#include "toolkit/web/PlatformServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <random>
#include <string>

namespace Norvale::Application {
namespace {

using Package::ViewNavigator::Domain::Navigator;

class EnglishDevice final : public Engine::ISystemInfo {
  public:
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Android; }
    std::string OperatingSystem() const override { return "Android 14"; }
    std::string DeviceModel() const override { return "Phone"; }
    std::vector<std::string> CommandLineArguments() const override { return {}; }
    Engine::SystemLanguage Language() const override { return Engine::SystemLanguage::English; }
};

std::string NewWorld() {
    std::random_device random;
    return "start" + std::to_string(random()) + std::to_string(random());
}

class StartupTest : public ::testing::Test {
  protected:
    StartupTest() {
        Host::NativeComponentSettings settings;
        settings.SecureStore =
            Host::SecureStoreLocation{directory.Path() / "secure", directory.Path() / "keys"};
        settings.MachineIdFile = directory.Path() / "no-machine-id";
        runtime = std::make_unique<Engine::ScopedNativeRuntime>(Host::MakeNativeRuntime(settings));
        AddAllGameModules(modules);
        RegisterMainScene(scene.World(), modules, RegisterConfigurationAssets, AddGameSceneObjects);
        RegisterGameTemplates(scene.World());
        // A start scene whose start-up waits to switch on one object.
        scene.World().RegisterScene("Scenes/test", [this](Scene::World& world) {
            auto camera = world.CreateObject("Main Camera")->AddComponent<Scene::Camera>();
            waiting = world.CreateObject("Session");
            waiting->SetActive(false);
            auto context = world.CreateObject("Context")->AddComponent<Context>();
            context->canvasCamera = camera;
            context->activeAfterInitialization = {waiting};
            context->modules = modules;
            context->registerConfigurationAssets = RegisterConfigurationAssets;
        });
    }
    ~StartupTest() override {
        AwaitSeasonAnswer();
        if (announcements) announcements->Dispose();
        scene.World().Shutdown();
    }

    // Loads the scene and steps its first frame; listens to "Authenticated" from then on.
    void Load(const std::string& name) {
        scene.World().LoadScene(name);
        host.Step();
        if (announcements) announcements->Dispose();
        announcements =
            Bus()->Get(AuthenticatedEvent::Topic).Subscribe([this](auto&&) { ++authenticated; });
    }

    // The home screen's ranking tab asks for the season as soon as it is made; its answer is
    // awaited, so that no request of one test is still on its way when the next one starts.
    void AwaitSeasonAnswer() {
        if (authenticated == 0) return;
        const auto ranking =
            DependencyManager::Resolve<Features::Ranking::Core::Actions::GetSeasonalRanking>();
        host.RunUntil([&] { return ranking->Execute().HasValue(); });
    }

    std::shared_ptr<ApplicationEventBus> Bus() {
        return DependencyManager::Resolve<ApplicationEventBus>();
    }
    std::shared_ptr<Navigator> AppNavigator() { return DependencyManager::Resolve<Navigator>(); }
    template <class T>
    std::shared_ptr<T> Current() {
        return std::dynamic_pointer_cast<T>(AppNavigator()->CurrentView());
    }

    nlohmann::json Control(const std::string& method, const std::string& action,
                           const nlohmann::json& body = nlohmann::json::object()) {
        Engine::HttpRequestOptions options;
        options.method = method;
        options.url = host.Backend().Url("/control/" + world + "/" + action);
        if (method != "GET") options.body = body.dump();
        const auto request = host.Client().Create(options);
        request->Start();
        EXPECT_TRUE(Testing::PumpUntil(host.Client(), [&] { return request->IsDone(); }));
        return nlohmann::json::parse(request->Text(), nullptr, false);
    }
    int Count(const std::string& method, const std::string& path) {
        int count = 0;
        for (const auto& entry : Control("GET", "journal")) {
            if (entry["method"] == method && entry["path"] == path) ++count;
        }
        return count;
    }

    const std::string world = NewWorld();
    Testing::NetworkTestHost host;
    Testing::TemporaryDirectory directory{"startup"};
    Engine::ScopedHostConfiguration configuration{Engine::HostConfiguration(
        {{"gameBackendHost", "127.0.0.1:" + std::to_string(host.Backend().Port()) + "/kb/" + world},
         {"productLineApiBase",
          "127.0.0.1:" + std::to_string(host.Backend().Port()) + "/pl/" + world + "/api"},
         {"geoIpBase", "https://127.0.0.1:" + std::to_string(host.Backend().Port())},
         {"platformApiBase",
          "https://127.0.0.1:" + std::to_string(host.Backend().Port()) + "/pf/" + world}})};
    Engine::ScopedPreferences preferences{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "p.db")};
    std::unique_ptr<Engine::ScopedNativeRuntime> runtime;
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedImageDecoder decoder{std::make_shared<Host::PngJpegImageDecoder>(1024)};
    Engine::ScopedTextureStore textures{std::make_shared<Host::ImageTextureStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    Engine::ScopedSystemInfo system{std::make_shared<EnglishDevice>()};
    Testing::CrashReportingRecording crashReports;
    ScopedDependencyRegistry registry;
    SharedUI::ViewProvider::ScopedViewCache views;
    System::ScopedInstall<const VantaTranslationClient::TranslatorProvider::State> translator{
        VantaTranslationClient::TranslatorProvider::Slot()};
    System::ScopedInstall<const Engine::InputSettings> input{Engine::Input::Slot()};
    System::ScopedInstall<Platform::PlatformServices> platformServices{
        Platform::PlatformServices::Slot()};
    System::ScopedInstall<Logger::ILogger> logger{Logger::Log::Slot()};
    // The shop starts the purchases library at start-up, over a scripted store.
    Testing::PurchasesScope purchases;
    System::ScopedInstall<Platform::RemoteConfigurations::RemoteConfigurationsService>
        remoteConfigurations{Platform::RemoteConfigurations::PlatformServicesExtensions::Slot()};
    System::ScopedInstall<Features::Firebase::FirebaseInitialization::State> firebaseState{
        Features::Firebase::FirebaseInitialization::Slot()};
    // The advertising library and its settings are the process's, made by the first start.
    System::ScopedInstall<XAds::Scripts::AdsService> adsLibrary{
        XAds::Scripts::XAdsService::Instance()};
    System::ScopedInstall<XAds::Scripts::AdsService> adsInitialized{
        Features::Ads::ZadirIvaService::InitializedLibrary()};
    System::ScopedInstall<XAds::Scripts::XAdsSettings> adsSettings{
        XAds::Scripts::XAdsSettings::Instance()};
    Engine::ScopedFirebasePlatform firebase{std::make_shared<Host::ScriptedFirebasePlatform>()};
    Engine::ScopedFirebaseAnalyticsSdk firebaseAnalytics{
        std::make_shared<Host::RecordingFirebaseAnalyticsSdk>()};
    Engine::ScopedAmplitudeSdk amplitude{std::make_shared<Host::RecordingAmplitudeSdk>()};
    Engine::ScopedBrazeSdk braze{std::make_shared<Host::RecordingBrazeSdk>()};
    Testing::AppsFlyerRecording appsFlyer;
    Host::SceneHost scene{host.Loop()};
    GameModuleCatalog modules;
    std::shared_ptr<Scene::GameObject> waiting;
    Reactive::DisposablePtr announcements;
    int authenticated = 0;
};

TEST_F(StartupTest, AColdStartSignsUpAGuestAndReachesTheHomeScreenOnce) {
    Load(MainSceneName);
    EXPECT_EQ(Platform::CurrentFrameLoop().Time().TargetFrameRate(), 60);
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    const auto splash = Current<Features::Splash::VantaSplashScreen>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->logoImage->Sprite(), "logo_en");

    const auto views = ::ViewNavigator::Utilities::ViewNavigatorUtilities::GetOrInstantiateCanvas();
    const auto canvas = views->GameObject();
    EXPECT_EQ(canvas->Name(), "ViewsCanvas");
    EXPECT_EQ(&AppNavigator()->Transform().Parent()->GameObject(), canvas.get());
    EXPECT_EQ(views->SortingLayerName(), "GameUI");
    EXPECT_EQ(views->WorldCamera(), scene.World().FindObjectOfType<Scene::Camera>());
    EXPECT_EQ(canvas->GetComponent<UI::CanvasScaler>()->ReferenceResolution().x, 1152);
    EXPECT_EQ(canvas->GetComponent<UI::CanvasScaler>()->ReferenceResolution().y, 2048);
    EXPECT_NE(canvas->GetComponent<Utils::CanvasResizer>(), nullptr);

    ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
    EXPECT_NE(
        std::dynamic_pointer_cast<::ViewNavigator::Domain::TabBar>(AppNavigator()->CurrentView()),
        nullptr);
    EXPECT_EQ(AppNavigator()->Views().size(), 1u);
    EXPECT_TRUE(Engine::Preferences::HasKey("Application/UserDetails"));
    EXPECT_EQ(Count("POST", "/pelluna/guest"), 1);
    EXPECT_EQ(Count("GET", "/user/config"), 1);
    host.RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(authenticated, 1);
    EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty());
}

TEST_F(StartupTest, TheWaitingObjectsAreSwitchedOnByTheFirstAnnouncementOnly) {
    Load("Scenes/test");
    EXPECT_FALSE(waiting->ActiveSelf());
    ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
    EXPECT_TRUE(waiting->ActiveSelf());
    waiting->SetActive(false);
    Bus()->Publish(AuthenticatedEvent::Topic, nullptr);
    EXPECT_FALSE(waiting->ActiveSelf());
}

TEST_F(StartupTest, ReloadingTheStartSceneStartsAgainWithTheStoredAccount) {
    Load(MainSceneName);
    ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
    const auto firstBus = Bus();
    const auto console = [&] {
        for (const auto& root : scene.World().RootObjects()) {
            if (root->Name() == Context::ConsoleCanvasName) return root;
        }
        return std::shared_ptr<Scene::GameObject>();
    };
    const auto consoleCanvas = console();

    authenticated = 0;
    Load(MainSceneName);
    EXPECT_NE(Bus(), firstBus);
    EXPECT_NE(Current<Features::Splash::VantaSplashScreen>(), nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
    EXPECT_EQ(Count("POST", "/pelluna/guest"), 1);
    EXPECT_EQ(Count("GET", "/user/config"), 2);
    if (consoleCanvas) {
        EXPECT_EQ(console(), consoleCanvas);
    }
    EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty());
}

// A second handler would log every race event twice, also after the scene is loaded again.
TEST_F(StartupTest, TheStartSceneHasOneMetricsHandlerLoggingEachRaceEventOnce) {
    const auto answers = [] {
        const auto sdk =
            std::dynamic_pointer_cast<Host::RecordingAmplitudeSdk>(Engine::Amplitude::Instance());
        int count = 0;
        for (const auto& call : sdk->Calls("LogEvent")) {
            count += call.Arguments.at(0) == Engine::AnalyticsValue("gpy_answer_question") ? 1 : 0;
        }
        return count;
    };
    for (int load = 1; load <= 2; ++load) {
        authenticated = 0;
        Load(MainSceneName);
        ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
        const auto handlers =
            scene.World().FindObjectsOfType<Features::Metrics::VantaMetricsHandler>(true);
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
    Load(MainSceneName);
    ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
    const auto home = Current<::ViewNavigator::Domain::TabBar>();
    ASSERT_NE(home, nullptr);
    const auto& buttons = home->TabBarButtons();
    ASSERT_EQ(buttons.size(), 5u);
    using Features::Customization::VantaDelivery::VantaCustomizationTabBarBadgeHandler;
    using Features::Ranking::VantaDelivery::Widgets::VantaRankingTabBarBadgeHandler;
    for (std::size_t tab = 0; tab < buttons.size(); ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(buttons[tab]->GetComponent<VantaCustomizationTabBarBadgeHandler>() != nullptr,
                  tab == 1);
        EXPECT_EQ(buttons[tab]->GetComponent<VantaRankingTabBarBadgeHandler>() != nullptr,
                  tab == 3);
    }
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
    const auto garage =
        Bus()->Get(CustomizationScreenShownEvent::Topic).Subscribe([&](const Reactive::Unit&) {
            ++garageShown;
        });
    dashboard->customizationButton->Click();
    ASSERT_TRUE(host.RunUntil([&] { return shown(1) && !shown(0); }));
    EXPECT_EQ(garageShown, 1);

    buttons[2]->DockNavButton->Click();
    ASSERT_TRUE(host.RunUntil([&] { return shown(2) && !shown(1); }));
    garage->Dispose();
    EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty());
}

TEST_F(StartupTest, AFailedServerTimeShowsOnePopupWhoseButtonRunsTheSequenceAgain) {
    Control("POST", "faults",
            {{"method", "GET"},
             {"path", "/user/config"},
             {"kind", "status"},
             {"status", 500},
             {"times", 1}});
    Load(MainSceneName);
    std::shared_ptr<SharedUI::VantaGenericPopup> popup;
    ASSERT_TRUE(host.RunUntil([&] {
        popup = scene.World().FindObjectOfType<SharedUI::VantaGenericPopup>();
        return popup != nullptr;
    }));
    host.RunFor(std::chrono::milliseconds(400));
    EXPECT_EQ(scene.World().FindObjectsOfType<SharedUI::VantaGenericPopup>().size(), 1u);
    EXPECT_EQ(authenticated, 0);
    EXPECT_NE(std::dynamic_pointer_cast<Features::Splash::VantaSplashScreen>(
                  AppNavigator()->Views().front()),
              nullptr);

    int returns = 0;
    const auto home = Bus()->Get(ReturnToHomeEvent::Topic).Subscribe([&](auto&&) { ++returns; });
    popup->AcceptButton()->Click();
    ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
    home->Dispose();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(authenticated, 1);
    EXPECT_EQ(Count("POST", "/pelluna/guest"), 1);
    EXPECT_EQ(Count("GET", "/user/config"), 2);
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

class LaterModule final : public GameModule {
  public:
    explicit LaterModule(bool& ran) : ran_(ran) {}
    void Initialize() override { ran_ = true; }

  private:
    bool& ran_;
};

TEST_F(StartupTest, AModuleThatRegistersAKeyTwiceStopsTheStartUp) {
    bool laterRan = false;
    modules = GameModuleCatalog();
    modules.Add("NotificationsModule", [] { return std::make_shared<DuplicateBusModule>(); })
        .Add("LivesModule", [&] { return std::make_shared<LaterModule>(laterRan); });
    scene.World().LoadScene("Scenes/test");
    host.Step();
    EXPECT_FALSE(laterRan);
    EXPECT_THAT(host.UnhandledErrors(),
                ::testing::ElementsAre(::testing::HasSubstr("is already set")));
    EXPECT_EQ(scene.World().FindObjectOfType<Features::Splash::VantaSplashScreen>(), nullptr);
}

}  // namespace
}  // namespace Norvale::Application
