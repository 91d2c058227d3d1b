// Every component of the debug menu against the whole client: the start scene signs up a guest
// against the local test back-end, then the menu (as the testers' build makes it) is opened and
// its controls used, and what they change is read back from the game's own services and stores.

#include "app/di/DependencyManager.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "app/startup/MainScene.h"
#include "core/logger/Log.h"
#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/customization/Core/Repositories/UserCarsRepository.h"
#include "economy/customization/Core/Services/CarPurchaseParts.h"
#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "economy/customization/Infrastructure/LocalCarPurchaseParts.h"
#include "economy/dailybonus/Core/Actions/DailyBonusActions.h"
#include "economy/dailybonus/Core/Repositories/DailyBonusRepository.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/lives/LivesService.h"
#include "game/race/Core/Services/GameplayGateway.h"
#include "game/startup/AllGameModules.h"
#include "game/startup/ConfigurationAssets.h"
#include "game/startup/GameSceneObjects.h"
#include "game/startup/GameTemplates.h"
#include "host/analytics/RecordingAnalyticsSdks.h"
#include "host/audio/WaveClipStore.h"
#include "host/clipboard/MemoryClipboard.h"
#include "host/device/NativeComponents.h"
#include "host/firebase/ScriptedFirebasePlatform.h"
#include "host/graphics/ImageTextureStore.h"
#include "host/graphics/PngJpegImageDecoder.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "host/websocket/BeastWebSockets.h"
#include "platform/ads/config/XAdsSettings.h"
#include "platform/ads/service/XAdsService.h"
#include "platform/remoteconfig/PlatformServicesExtensions.h"
#include "platform_if/analytics/Amplitude.h"
#include "platform_if/analytics/Braze.h"
#include "platform_if/analytics/FirebaseAnalytics.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/clipboard/Clipboard.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/firebase/FirebasePlatform.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/input/Input.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/ui/Text.h"
#include "platform_if/websocket/ClientWebSocket.h"
#include "progression/ads/ZadirIvaService.h"
#include "progression/debug/ClearUserCarsComponent.h"
#include "progression/debug/CloseSocketComponent.h"
#include "progression/debug/CustomizationComponent.h"
#include "progression/debug/DailyBonusComponent.h"
#include "progression/debug/DebugAdsComponent.h"
#include "progression/debug/DebugMenu.h"
#include "progression/debug/DebugMenuTemplate.h"
#include "progression/debug/DepositCoinsComponent.h"
#include "progression/debug/LeaguesComponent.h"
#include "progression/debug/LivesComponent.h"
#include "progression/debug/RateAppComponent.h"
#include "progression/debug/ResetSessionComponent.h"
#include "progression/debug/ServerEndpointComponent.h"
#include "progression/debug/ShowEndSeasonComponent.h"
#include "progression/debug/ToggleConsoleComponent.h"
#include "progression/debug/UserDetailsComponent.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "progression/ranking/EndSeason/EndSeasonProvider.h"
#include "progression/rater/VantaPreRaterPopup.h"
#include "testing/AppsFlyerRecording.h"
#include "testing/CrashReportingRecording.h"
#include "testing/HttpPump.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/RaceTestHost.h"
#include "testing/ScriptedRoute.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/console/VantaUIConsoleManager.h"
#include "toolkit/device/SecureStorageFactory.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/web/PlatformServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Norvale::Features::Debug {
namespace {

using Application::DependencyManager;
using Customization::Core::Domain::CarId;
using Customization::Core::Domain::CarPurchaseState;
using Customization::Core::Domain::PlayerCarState;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Fixed answers for the client's questions about its device, so that the platform and language a
// test runs under do not depend on the machine. The empty argument list keeps the test runner's
// own command line away from the client.
class EnglishDevice final : public Engine::ISystemInfo {
  public:
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Android; }
    std::string OperatingSystem() const override { return "Android 14"; }
    std::string DeviceModel() const override { return "Phone"; }
    std::vector<std::string> CommandLineArguments() const override { return {}; }
    Engine::SystemLanguage Language() const override { return Engine::SystemLanguage::English; }
};

// Makes the name that sets one test's data on the back-end apart from another's: two random draws
// written in decimal behind a prefix, so draws of 12 and 345 give "debug12345". Only letters and
// digits come out, so the name can go into a URL path without escaping.
std::string NewWorld() {
    std::random_device random;
    return "debug" + std::to_string(random()) + std::to_string(random());
}

// Builds one complete client per test. Members are constructed in the order they are declared and
// destroyed in reverse, and several initialisers read earlier members, so the order of the fields
// below is part of the design: a new field must stand after what it uses. A test normally calls
// Start first and then reaches panels through Get and services through Resolve.
class DebugComponentsTest : public ::testing::Test {
  protected:
    // Runs after every member below has been built, so the temporary directory and the scene host
    // are ready to use. It only registers scenes and templates; nothing of the client runs until
    // Load.
    DebugComponentsTest() {
        Host::NativeComponentSettings settings;
        // The secure store lives under the test's own directory, so a login cookie saved by one
        // test cannot be found by another.
        settings.SecureStore =
            Host::SecureStoreLocation{directory.Path() / "secure", directory.Path() / "keys"};
        // Nothing here creates this file, so the client is set up with a path where no machine id
        // can be read.
        settings.MachineIdFile = directory.Path() / "no-machine-id";
        // Built here and not in a member initialiser because the settings are put together step by
        // step above. Its place in the field order still decides when it is destroyed: after the
        // scene and everything else declared below it.
        runtime = std::make_unique<Engine::ScopedNativeRuntime>(Host::MakeNativeRuntime(settings));
        // The catalogue has to be filled before RegisterMainScene receives it on the next line.
        Application::AddAllGameModules(modules);
        Application::RegisterMainScene(scene.World(), modules,
                                       Application::RegisterConfigurationAssets,
                                       Application::AddGameSceneObjects);
        Application::RegisterGameTemplates(scene.World());
        RegisterDebugMenuTemplate(scene.World());
    }
    // The body runs while every member is still alive, so the season request can finish and the
    // scene world can shut down with the scoped services still in place.
    ~DebugComponentsTest() override {
        // The home screen's ranking tab asks for the season as soon as it is made; its answer is
        // awaited, so that no request of one test is still on its way when the next one starts.
        if (authenticated > 0) {
            // Skipped when the test did not get as far as signing in, as there is then no
            // signed-in client to ask for a ranking.
            const auto ranking =
                DependencyManager::Resolve<Ranking::Core::Actions::GetSeasonalRanking>();
            host.RunUntil([&] { return ranking->Execute().HasValue(); });
        }
        // Dropped before the shutdown, so that nothing published while the world closes reaches
        // the counter.
        if (announcements) announcements->Dispose();
        scene.World().Shutdown();
    }

    // The client started and signed in, and the menu of a testers' build opened on top of it.
    void Start() {
        // The ASSERT_ macros need a function that returns void, so Start and OpenMenu hand over
        // their results in the members authenticated, root and menu.
        Load();
        ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
        OpenMenu();
    }
    // Loads the start scene and begins counting sign-ins. The order matters: the frame lets the
    // scene start up, and the event bus is resolved only afterwards because each start-up makes
    // its own, as the session reset test checks. A subscription made earlier would not be on the
    // bus this start-up publishes to.
    void Load() {
        scene.World().LoadScene(Application::MainSceneName);
        host.Step();
        // On a repeated call the earlier subscription is dropped first, so that one sign-in is not
        // counted twice.
        if (announcements) announcements->Dispose();
        announcements = DependencyManager::Resolve<Application::ApplicationEventBus>()
                            ->Get(Application::AuthenticatedEvent::Topic)
                            .Subscribe([this](auto&&) { ++authenticated; });
    }
    // Makes a new menu and points root and menu at it. It may be called again in a test to see
    // what a freshly made menu reads from the stores; the earlier menu stays in the world, but Get
    // then searches the new one.
    void OpenMenu() {
        auto holder = scene.World().CreateUIObject("TestersBuild");
        // The holder is switched off while the menu is made under it, so that buildType is already
        // set when the menu becomes active at SetActive(true). Setting it later would let the menu
        // start with another build type.
        holder->SetActive(false);
        root = scene.World().Instantiate(DebugMenuTemplateName, &holder->Transform());
        menu = root->GetComponent<DebugMenu>();
        menu->buildType = Application::BuildType::ReleaseCandidate;
        holder->SetActive(true);
        // Goes through the button a tester would tap, and checks that the tap was accepted as well
        // as that the panel opened.
        ASSERT_TRUE(menu->toggleButton->Click());
        ASSERT_TRUE(menu->menu->ActiveSelf());
        host.Step();
    }

    // Finds a panel of the newest menu. The argument true includes inactive objects, so a panel is
    // found even while the menu is closed.
    template <class T>
    std::shared_ptr<T> Get() {
        return root->GetComponentInChildren<T>(true);
    }
    // Looks the service up anew at each call. After the start scene loads again the same call
    // gives a new object, so a pointer kept from before a reload belongs to the old client.
    template <class T>
    static std::shared_ptr<T> Resolve() {
        return DependencyManager::Resolve<T>();
    }
    static std::string TextOf(const std::shared_ptr<UI::TextGraphic>& label) {
        return label->Text();
    }

    // Talks to the back-end's control path for this test's world and waits for the answer. Methods
    // other than GET carry an empty JSON object as their body.
    nlohmann::json Control(const std::string& method, const std::string& action) {
        Engine::HttpRequestOptions options;
        options.method = method;
        options.url = host.Backend().Url("/control/" + world + "/" + action);
        if (method != "GET") options.body = "{}";
        const auto request = host.Client().Create(options);
        request->Start();
        EXPECT_TRUE(Testing::PumpUntil(host.Client(), [&] { return request->IsDone(); }));
        // With exceptions turned off, a body that is not JSON gives a discarded value and does not
        // throw out of the helper.
        return nlohmann::json::parse(request->Text(), nullptr, false);
    }
    // Counts the calls this world has received, since the journal is fetched under the world's own
    // path. Method and path must both match exactly, and the path is written without the world's
    // prefix, as in "/pelluna/guest".
    int Count(const std::string& method, const std::string& path) {
        int count = 0;
        for (const auto& entry : Control("GET", "journal")) {
            if (entry["method"] == method && entry["path"] == path) ++count;
        }
        return count;
    }
    // Frames that move no time (the socket's time-outs run on the virtual clock), until `done`
    // or ten seconds of wall time.
    bool RunUntilStill(const std::function<bool()>& done) {
        // The limit is measured on the real clock because the virtual one stands still here and
        // could not end the loop. The condition is tested before the limit, so one that already
        // holds returns true without running a frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // A frame of zero length still lets answers from the real sockets be handled, but
            // brings no virtual time-out closer.
            host.Loop().RunFrames(1, Reactive::Duration::zero());
        }
        return true;
    }
    // Called from the initialiser of configuration, so host has to be declared before that field.
    std::string Base() const { return "127.0.0.1:" + std::to_string(host.Backend().Port()); }

    // Stands first because the configuration below writes it into its paths. Tests that count
    // requests rely on it being new for each fixture.
    const std::string world = NewWorld();
    // Supplies the back-end's ports, the HTTP client and the loop. The sockets and the scene are
    // built on that loop, so host must be declared before them and outlive them.
    Testing::NetworkTestHost host;
    // Declared ahead of the preferences, whose database file lies in it, so the database is closed
    // before the directory object goes.
    Testing::TemporaryDirectory directory{"debugmenu"};
    // Points the client at the local back-end. For port 8080 and world "debug12", the game
    // back-end becomes the base address with port 8080 followed by "/kb/debug12". Some entries
    // carry a scheme and others are only host and path. The entries beginning with debug feed the
    // endpoint presets; the tests compare them as stored text and do not connect to them.
    Engine::ScopedHostConfiguration configuration{Engine::HostConfiguration(
        {{"gameBackendHost", Base() + "/kb/" + world},
         {"productLineApiBase", Base() + "/pl/" + world + "/api"},
         {"socketHost", "127.0.0.1:" + std::to_string(host.Backend().WssPort())},
         {"geoIpBase", "https://" + Base()},
         {"platformApiBase", "https://" + Base() + "/pf/" + world},
         {"debugDevelopmentGameBackendHost", "kb.dev:8443"},
         {"debugTestGameBackendHost", "kb.test"},
         {"debugDevelopmentProductLineHost", "pl.dev"},
         {"debugTestProductLineHost", "pl.test"},
         {"debugProxyHost", "proxy.local"}})};
    // A new database for each test, which is what lets tests expect unset endpoints and real ads
    // at the start.
    Engine::ScopedPreferences preferences{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "p.db")};
    // Empty until the constructor body fills it.
    std::unique_ptr<Engine::ScopedNativeRuntime> runtime;
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedImageDecoder decoder{std::make_shared<Host::PngJpegImageDecoder>(1024)};
    Engine::ScopedTextureStore textures{std::make_shared<Host::ImageTextureStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    Engine::ScopedSystemInfo system{std::make_shared<EnglishDevice>()};
    Engine::ScopedClipboard clipboard{std::make_shared<Host::MemoryClipboard>()};
    Testing::CrashReportingRecording crashReports;
    Application::ScopedDependencyRegistry registry;
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    // This and the similar fields below cover state reached through static calls, which would
    // otherwise outlive the fixture. Each ties what is installed in its slot to the life of one
    // test.
    System::ScopedInstall<const VantaTranslationClient::TranslatorProvider::State> translator{
        VantaTranslationClient::TranslatorProvider::Slot()};
    System::ScopedInstall<const Engine::InputSettings> input{Engine::Input::Slot()};
    System::ScopedInstall<Platform::PlatformServices> platformServices{
        Platform::PlatformServices::Slot()};
    System::ScopedInstall<Logger::ILogger> logger{Logger::Log::Slot()};
    Testing::PurchasesScope purchases;
    System::ScopedInstall<Platform::RemoteConfigurations::RemoteConfigurationsService>
        remoteConfigurations{Platform::RemoteConfigurations::PlatformServicesExtensions::Slot()};
    System::ScopedInstall<Features::Firebase::FirebaseInitialization::State> firebaseState{
        Features::Firebase::FirebaseInitialization::Slot()};
    System::ScopedInstall<XAds::Scripts::AdsService> adsLibrary{
        XAds::Scripts::XAdsService::Instance()};
    System::ScopedInstall<XAds::Scripts::AdsService> adsInitialized{
        Ads::ZadirIvaService::InitializedLibrary()};
    System::ScopedInstall<XAds::Scripts::XAdsSettings> adsSettings{
        XAds::Scripts::XAdsSettings::Instance()};
    Engine::ScopedFirebasePlatform firebase{std::make_shared<Host::ScriptedFirebasePlatform>()};
    Engine::ScopedFirebaseAnalyticsSdk firebaseAnalytics{
        std::make_shared<Host::RecordingFirebaseAnalyticsSdk>()};
    Engine::ScopedAmplitudeSdk amplitude{std::make_shared<Host::RecordingAmplitudeSdk>()};
    Engine::ScopedBrazeSdk braze{std::make_shared<Host::RecordingBrazeSdk>()};
    Testing::AppsFlyerRecording appsFlyer;
    // The factory receives the back-end's certificate bundle, so that the TLS connection to the
    // local socket port can be verified. Its events arrive on the host's loop, which is why a test
    // has to run frames before it sees any.
    std::shared_ptr<Host::BeastWebSocketFactory> sockets{
        std::make_shared<Host::BeastWebSocketFactory>(
            Host::BeastWebSocketSettings{.caBundlePath = host.Backend().CaBundlePath()},
            host.Loop())};
    Engine::ScopedWebSockets installedSockets{sockets};
    // Declared after the services installed above, so the scene host is destroyed before any of
    // them.
    Host::SceneHost scene{host.Loop()};
    Application::GameModuleCatalog modules;
    Reactive::DisposablePtr announcements;
    // The number of sign-ins seen since it was last cleared. A test that expects a second sign-in
    // sets it to 0 first, and the destructor reads it to decide whether the ranking is awaited.
    int authenticated = 0;
    std::shared_ptr<Scene::GameObject> root;
    // Once the scene reloads this pointer is still not null although the component is dead, so ask
    // Scene::IsAlive and do not compare with nullptr.
    std::shared_ptr<DebugMenu> menu;
};

// Checks that one preset writes all three keys: the chosen endpoint takes the preset and the other
// two are stored as their fields stand. Typed text, in contrast, is stored only by the apply
// button.
TEST_F(DebugComponentsTest, APresetStoresAllThreeEndpointsAtOnceAndApplyStoresWhatWasTyped) {
    Start();
    const auto servers = Get<ServerEndpointComponent>();
    const auto endpoints = Resolve<Application::ServerEndpoints>();
    EXPECT_EQ(servers->kestrundRest->CurrentEndpoint(), endpoints->GetKestrundEndpoint());
    EXPECT_EQ(servers->kestrundSocket->CurrentEndpoint(), endpoints->GetKestrundSocketEndpoint());
    EXPECT_EQ(servers->halvorsteadRest->CurrentEndpoint(), endpoints->GetHalvorsteadEndpoint());
    // Reads the preferences anew at each call. The default "-" marks a key that is not stored,
    // which an empty string could not be told apart from.
    const auto stored = [] {
        return std::vector<std::string>{
            Engine::Preferences::GetString(Application::ServerEndpoints::KestrundEndpointKey, "-"),
            Engine::Preferences::GetString(Application::ServerEndpoints::KestrundSocketEndpointKey,
                                           "-"),
            Engine::Preferences::GetString(Application::ServerEndpoints::HalvorsteadEndpointKey,
                                           "-")};
    };
    EXPECT_EQ(stored(), (std::vector<std::string>{"-", "-", "-"}));

    // From three unset keys, this single click stores the development host for the first and the
    // current endpoints for the other two.
    servers->kestrundRest->devPreset->Click();
    EXPECT_EQ(stored(),
              (std::vector<std::string>{"kb.dev:8443", endpoints->GetKestrundSocketEndpoint(),
                                        endpoints->GetHalvorsteadEndpoint()}));
    // Two presets in a row, checked together: the second click must keep what the first one
    // stored, and both must keep the development host from before. The proxy preset adds a port
    // and a path to the configured host.
    servers->halvorsteadRest->proxyPreset->Click();
    servers->kestrundSocket->prodPreset->Click();
    EXPECT_EQ(stored(), (std::vector<std::string>{"kb.dev:8443", "kestrund.norvale.example",
                                                  "proxy.local:4000/api/tuskin-prod"}));
    // The test preset adds only "/api" to its configured host, unlike the proxy preset.
    servers->halvorsteadRest->testPreset->Click();
    EXPECT_EQ(stored()[2], "pl.test/api");

    // Typing alone must leave the stored value as it was; the click on applyButton then stores it.
    servers->kestrundRest->input->SetText("typed.host:1/path");
    EXPECT_EQ(stored()[0], "kb.dev:8443");
    servers->applyButton->Click();
    EXPECT_EQ(stored()[0], "typed.host:1/path");
    // The client's own endpoints stay as configured.
    EXPECT_EQ(endpoints->GetKestrundEndpoint(), Base() + "/kb/" + world);
    EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
}

TEST_F(DebugComponentsTest, TheDetailsShowTheNameAndIdButNeverTheCookieAndCopyTheId) {
    Start();
    const auto details = Get<UserDetailsComponent>();
    const auto account = Resolve<Application::UserDetailsRepository>()->Get().Value();
    const std::string id = std::to_string(account.UserId().Id());
    EXPECT_EQ(TextOf(details->userDetailsText),
              "Username: " + account.Username() + "\nUser ID: " + id);
    // Every text contains the empty string, so the check below that the cookie is absent has a
    // meaning only for a cookie that is not empty.
    ASSERT_FALSE(account.LoginCookie().empty());
    EXPECT_THAT(TextOf(details->userDetailsText), ::testing::Not(HasSubstr(account.LoginCookie())));
    details->copyToClipboard->Click();
    EXPECT_EQ(Engine::Clipboard::Text(), id);

    // Read again at each enable: with no account stored the panel says so and keeps the last id.
    Resolve<Application::UserDetailsRepository>()->Clear();
    // Switching the panel off and on makes it read the account again; clearing the repository
    // alone does not tell the panel.
    details->GameObject()->SetActive(false);
    details->GameObject()->SetActive(true);
    EXPECT_EQ(TextOf(details->userDetailsText), UserDetailsComponent::NotLoggedIn);
    // Overwrites the id copied earlier, so that finding the id again proves the second click
    // copied it.
    Engine::Clipboard::SetText("other");
    details->copyToClipboard->Click();
    EXPECT_EQ(Engine::Clipboard::Text(), id);
}

// The counterpart to the kept id of the previous test: this panel is made when no account is
// stored, so it has no earlier id to fall back on and copies empty text.
TEST_F(DebugComponentsTest, BeforeAnyAccountTheDetailsSayNotLoggedInAndCopyEmptyText) {
    Start();
    Resolve<Application::UserDetailsRepository>()->Clear();
    // A menu made while no account is stored.
    root->GetComponentInChildren<UserDetailsComponent>(true)->GameObject()->SetActive(false);
    OpenMenu();
    const auto details = Get<UserDetailsComponent>();
    EXPECT_EQ(TextOf(details->userDetailsText), "Not logged in");
    // Text put there beforehand shows that the empty clipboard is the result of the click and not
    // its initial state.
    Engine::Clipboard::SetText("before");
    details->copyToClipboard->Click();
    EXPECT_EQ(Engine::Clipboard::Text(), "");
}

// Follows a reset in two stages. The click at once closes the menu and clears the stored account
// and cookie, while the old scene is still loaded; the next frame loads the scene again, and that
// start-up signs up the second guest.
TEST_F(DebugComponentsTest, ResettingTheSessionForgetsTheAccountAndItsCookieAndSignsUpANewGuest) {
    Start();
    const auto first = Resolve<Application::UserDetailsRepository>()->Get().Value();
    EXPECT_EQ(Count("POST", "/pelluna/guest"), 1);
    const auto secure = Platform::Security::SecureStorageFactory::Get();
    ASSERT_EQ(secure->Get("Application/LoginCookie"),
              Functional::Maybe::ToMaybe(first.LoginCookie()));

    // Cleared before the click, so that the wait further down can only be ended by the second
    // sign-in.
    authenticated = 0;
    Get<ResetSessionComponent>()->resetSessionButton->Click();
    EXPECT_FALSE(menu->menu->ActiveSelf());
    EXPECT_FALSE(Engine::Preferences::HasKey("Application/UserDetails"));
    EXPECT_TRUE(secure->Get("Application/LoginCookie").IsNothing());
    EXPECT_TRUE(Resolve<Application::UserDetailsRepository>()->Get().IsNothing());
    EXPECT_EQ(scene.World().ActiveSceneName(), Application::MainSceneName);

    // The scene loads again at the end of the frame: the start-up runs afresh.
    const auto firstBus = Resolve<Application::ApplicationEventBus>();
    // The old bus is still held by firstBus, so its address cannot be reused and the comparison
    // after this frame really tells two objects apart.
    host.Step();
    EXPECT_NE(Resolve<Application::ApplicationEventBus>(), firstBus);
    EXPECT_FALSE(Scene::IsAlive(menu));
    // The earlier subscription belongs to the old bus and would not hear the new sign-in. Load
    // cannot be used for this, as it would load the scene once more.
    announcements = Resolve<Application::ApplicationEventBus>()
                        ->Get(Application::AuthenticatedEvent::Topic)
                        .Subscribe([this](auto&&) { ++authenticated; });
    ASSERT_TRUE(host.RunUntil([&] { return authenticated > 0; }));
    // The journal covers the whole test, so two means the first guest and exactly one more.
    EXPECT_EQ(Count("POST", "/pelluna/guest"), 2);
    const auto second = Resolve<Application::UserDetailsRepository>()->Get().Value();
    EXPECT_NE(second.UserId(), first.UserId());
    EXPECT_NE(second.LoginCookie(), first.LoginCookie());
    EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
}

TEST_F(DebugComponentsTest, TheConsoleButtonShowsThenHidesTheConsole) {
    Start();
    using Utilities::VantaDelivery::UIConsole::VantaUIConsoleManager;
    // The button sits on the same object as the component, so it is fetched from there and not
    // from a field.
    const auto button = Get<ToggleConsoleComponent>()->GetComponent<UI::Button>();
    button->Click();
    // Fetched after the first click and kept: the later clicks must switch this same console off
    // and on again.
    const auto console = VantaUIConsoleManager::ConsoleInstance();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->GameObject()->ActiveSelf());
    button->Click();
    EXPECT_FALSE(console->GameObject()->ActiveSelf());
    button->Click();
    EXPECT_TRUE(console->GameObject()->ActiveSelf());
}

// The wording tells two situations apart. A menu just made reports what is in use, read from the
// preference, while a toggle reports the new choice and asks for a restart.
TEST_F(DebugComponentsTest, TheAdsSwitchStoresTheChoiceAndSaysARestartAppliesIt) {
    Start();
    const auto ads = Get<DebugAdsComponent>();
    EXPECT_EQ(TextOf(ads->debugAdsState), "Currently using REAL ads.");
    EXPECT_FALSE(ads->AreDebugAdsEnabled());
    ads->toggleDebugAdsButton->Click();
    EXPECT_EQ(Engine::Preferences::GetInt("System/UseDebugAds", 0), 1);
    EXPECT_EQ(TextOf(ads->debugAdsState), "Restart app to apply changes!\nSwitching to DEBUG ads.");
    ads->toggleDebugAdsButton->Click();
    // Switching off removes the key and does not store 0, so the check is for its absence.
    EXPECT_FALSE(Engine::Preferences::HasKey("System/UseDebugAds"));
    EXPECT_EQ(TextOf(ads->debugAdsState), "Restart app to apply changes!\nSwitching to REAL ads.");

    // A menu made with debug ads stored says so.
    Engine::Preferences::SetInt("System/UseDebugAds", 1);
    OpenMenu();
    EXPECT_EQ(TextOf(Get<DebugAdsComponent>()->debugAdsState), "Currently using DEBUG ads.");
}

TEST_F(DebugComponentsTest, ClosingTheSocketClosesTheRaceConnectionWithItsReason) {
    // The race room is the test process's: it greets a new connection with a room status.
    Testing::RaceRoomControl room(host.Backend());
    room.Reset();
    Start();
    const auto gateway = Resolve<Gameplay::Core::Services::GameplayGateway>();
    bool roomSeen = false;
    std::string reason;
    // Only two of the seven callbacks are filled in: the first reports the room's status, the
    // sixth the end of the connection. A close without an error is recorded as "(none)", so that
    // an empty reason still means that no close has been reported.
    gateway->RegisterCallbacks(
        [&](const auto&) { roomSeen = true; }, {}, {}, {}, {},
        [&](std::exception_ptr error) { reason = error ? System::MessageOf(error) : "(none)"; },
        {});
    gateway->Connect();
    // Waits for the room's greeting, so that an established connection is closed and not one still
    // being set up. The frames move no time, as otherwise a socket time-out could end the
    // connection with another reason.
    ASSERT_TRUE(RunUntilStill([&] { return roomSeen; }));
    Get<CloseSocketComponent>()->button->Click();
    EXPECT_FALSE(menu->menu->ActiveSelf());
    ASSERT_TRUE(RunUntilStill([&] { return !reason.empty(); }));
    EXPECT_EQ(reason, "Force-closed from debug menu");
}

TEST_F(DebugComponentsTest, ADepositPaysTheTypedAmountAndTextThatIsNoNumberFailsLoggedNotFatal) {
    Start();
    const auto coins = Resolve<Inventory::Core::Actions::ConsultCoins>();
    // Amounts are compared with this balance, so the test does not depend on how many coins a new
    // guest receives.
    const auto before = coins->Execute();
    int deposited = 0;
    auto listener = Resolve<Application::ApplicationEventBus>()
                        ->Get("CoinsDepositedEvent")
                        .Subscribe([&](auto&&) { ++deposited; });
    const auto deposit = Get<DepositCoinsComponent>();

    // Text that is no number must change nothing: same balance, no event, menu still open, and
    // exactly one error collected by the host.
    deposit->input->SetText("abc");
    deposit->deposit->Click();
    EXPECT_EQ(coins->Execute(), before);
    EXPECT_EQ(deposited, 0);
    EXPECT_TRUE(menu->menu->ActiveSelf());
    EXPECT_THAT(host.UnhandledErrors(),
                ::testing::ElementsAre(HasSubstr("The coins to deposit are not a 64-bit integer")));

    deposit->input->SetText("250");
    deposit->deposit->Click();
    EXPECT_EQ(coins->Execute(), before + 250);
    EXPECT_EQ(deposited, 1);
    EXPECT_FALSE(menu->menu->ActiveSelf());

    // The successful deposit closed the menu, so it is opened again before the next one.
    menu->ToggleMenu();
    // A negative amount is accepted and takes coins away: after +250 and -400 the balance is 150
    // below where it began.
    deposit->input->SetText("-400");
    deposit->deposit->Click();
    EXPECT_EQ(coins->Execute(), before + 250 - 400);
    // The handler writes to a local variable, so it is removed before that variable goes out of
    // scope.
    listener->Dispose();
}

TEST_F(DebugComponentsTest, WithLivesOffSpendingALifeStartsNothingAndTheLabelShowsTheLives) {
    Start();
    const auto lives = Get<LivesComponent>();
    const auto service = Resolve<Lives::LivesService>();
    // Computed once, before any click: both buttons must leave the label at this text while the
    // lives feature is off.
    const auto shown =
        "Lives:" + std::to_string(service->GetLivesSummary().CurrentlyAvailableLives);
    EXPECT_EQ(TextOf(lives->text), shown);
    lives->down->Click();
    EXPECT_EQ(TextOf(lives->text), shown);
    lives->up->Click();
    EXPECT_EQ(TextOf(lives->text), shown);
}

TEST_F(DebugComponentsTest, WithLivesOnTheButtonsSpendAndGiveLivesAndAnEmptyGateOpensThePopup) {
    // The answer is put in place before Start, because the client asks for its feature switches
    // while it starts. The value is the string "true", not a JSON boolean.
    Testing::ScriptedRoute toggles(host, "parameters-value", world);
    toggles.Answer(200, R"({"feature_lives":"true"})");
    Start();
    const auto lives = Get<LivesComponent>();
    const auto service = Resolve<Lives::LivesService>();
    const auto max = service->GetLivesSummary().CurrentlyAvailableLives;
    // With at least two lives, the first click leaves one or more, so the case of an empty gate is
    // not reached too early.
    ASSERT_GT(max, 1);
    EXPECT_EQ(TextOf(lives->text), "Lives:" + std::to_string(max));

    lives->down->Click();
    EXPECT_EQ(service->GetLivesSummary().CurrentlyAvailableLives, max - 1);
    // The service has the new count at once, but the label is checked only after virtual time has
    // moved on.
    host.Loop().AdvanceTime(std::chrono::milliseconds(700));
    EXPECT_EQ(TextOf(lives->text), "Lives:" + std::to_string(max - 1));
    // The first click gives back the spent life; the second finds the lives full and must not go
    // beyond max.
    lives->up->Click();
    lives->up->Click();
    EXPECT_EQ(TextOf(lives->text), "Lives:" + std::to_string(max));

    while (service->GetLivesSummary().CurrentlyAvailableLives > 0) service->ConsumeLife();
    // The lives were spent directly through the service, so the label is brought up to date by
    // hand before the button is used at zero.
    lives->RefreshLivesText();
    lives->down->Click();
    host.Loop().AdvanceTime(std::chrono::milliseconds(700));
    EXPECT_EQ(TextOf(lives->text), "Lives:0");
    const auto navigator = Resolve<Package::ViewNavigator::Domain::Navigator>();
    ASSERT_NE(navigator->CurrentView(), nullptr);
    // A position of 0 means that the name begins with "OutOfLives"; whatever follows it is left
    // open.
    EXPECT_EQ(navigator->CurrentView()->GameObject()->Name().find("OutOfLives"), 0u);
}

TEST_F(DebugComponentsTest, TheLeagueButtonsEndASeasonFirstOrLastOfFifty) {
    Start();
    const auto leagues = Get<LeaguesComponent>();
    const auto service = Resolve<Leagues::Core::Services::LeaguesService>();
    // Asks the service again at each call, so the same expression gives the league before and
    // after a click.
    const auto name = [&] {
        return Leagues::Core::Domain::ToString(service->GetCurrent().LeagueId());
    };
    const auto start = name();
    EXPECT_EQ(TextOf(leagues->text), "Current League: " + start);
    const auto next = Leagues::Core::Domain::ToString(service->GetNext().LeagueId());
    leagues->up->Click();
    EXPECT_EQ(name(), next);
    EXPECT_NE(name(), start);
    EXPECT_EQ(TextOf(leagues->text), "Current League: " + name());
    leagues->down->Click();
    EXPECT_EQ(name(), start);
    EXPECT_EQ(TextOf(leagues->text), "Current League: " + start);
    // At the bottom of the ladder a relegation leaves the league.
    for (int i = 0; i < 10; ++i) leagues->down->Click();
    // Ten relegations reach the bottom from any league as long as the ladder has at most eleven; a
    // longer ladder needs more steps here and in the climb below.
    const auto bottom = name();
    leagues->down->Click();
    EXPECT_EQ(name(), bottom);
    // At the top a promotion leaves it too.
    for (int i = 0; i < 10; ++i) leagues->up->Click();
    const auto top = name();
    leagues->up->Click();
    EXPECT_EQ(name(), top);
    // Shows that the climb really moved, so that the two checks at the ends were not made in one
    // and the same league.
    EXPECT_NE(top, bottom);
}

// Works through the run with the repository's index counting from 0 and the label from 1, so index
// 3 reads "Day 4". Which day is on offer depends on both the index and the age of the last claim,
// so most steps below set the two together.
TEST_F(DebugComponentsTest, TheDailyBonusButtonsMoveTheRunAsTheirDaysSay) {
    Start();
    const auto daily = Get<DailyBonusComponent>();
    const auto repository = Resolve<DailyBonus::Core::Repositories::DailyBonusRepository>();
    const auto serverNow = [] {
        return DependencyManager::Resolve<Application::ServerClockService>()->NowInServer();
    };
    const auto coins = Resolve<Inventory::Core::Actions::ConsultCoins>();
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 1");

    // Day 1 unclaimed: claimed (50 coins), then made yesterday's, so day 2 is offered.
    const auto before = coins->Execute();
    daily->nextDayButton->Click();
    // The claim finishes in later frames, so the label is awaited. Time stands still meanwhile,
    // which keeps the claim's age within the limits checked below.
    ASSERT_TRUE(RunUntilStill([&] { return TextOf(daily->dayLabel) == "Day 2"; }));
    EXPECT_EQ(coins->Execute(), before + 50);
    EXPECT_EQ(repository->GetCurrentRewardIndex(), 1);
    // One server day back, give or take the real time the test took.
    EXPECT_LT(serverNow() - repository->LastClaimDate().Value(),
              System::TimeSpan::FromDays(1) + System::TimeSpan::FromMinutes(1));
    EXPECT_GE(serverNow() - repository->LastClaimDate().Value(), System::TimeSpan::FromDays(1));
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 2");

    // Skipping a day makes the last claim two server days old: the run starts again.
    daily->skipDayButton->Click();
    // The claim was already one day old and the button takes off another. A gap of two days breaks
    // the run, so the index falls from 1 to 0.
    EXPECT_GE(serverNow() - repository->LastClaimDate().Value(), System::TimeSpan::FromDays(2));
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 1");
    EXPECT_EQ(repository->GetCurrentRewardIndex(), 0);

    // Reset: the first reward and no claim date.
    repository->SetCurrentRewardIndex(3);
    // A claim dated yesterday keeps the run going and leaves the reward at the set index
    // unclaimed, ready for today.
    repository->SetLastClaimDate(serverNow().AddDays(-1));
    // The repository was changed without the panel's knowledge, so the label is refreshed by hand.
    daily->UpdateDay();
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 4");
    daily->resetButton->Click();
    EXPECT_EQ(repository->GetCurrentRewardIndex(), 0);
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 1");

    // Day 2 pays boosters through the server: a second tap while that claim is under way claims
    // nothing more.
    repository->SetCurrentRewardIndex(1);
    repository->SetLastClaimDate(serverNow().AddDays(-1));
    daily->nextDayButton->Click();
    // Clicked before any frame has run, so the first claim cannot have finished yet.
    daily->nextDayButton->Click();
    // Waiting for the label alone would miss a second claim still on its way, so the test also
    // waits until no request is in flight.
    ASSERT_TRUE(RunUntilStill(
        [&] { return TextOf(daily->dayLabel) == "Day 3" && host.Client().InFlight() == 0; }));
    // A few more frames give late effects the chance to show. A doubled claim would have moved the
    // index from 1 to 3 instead of 2.
    host.Loop().RunFrames(3, Reactive::Duration::zero());
    EXPECT_EQ(repository->GetCurrentRewardIndex(), 2);
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 3");

    // A day claimed today is moved back one day without a claim.
    repository->SetCurrentRewardIndex(2);
    // Index 2 claimed just now: the click only makes that claim a day older, so day 3 is offered
    // and the balance stays the same.
    repository->SetLastClaimDate(serverNow());
    const auto coinsNow = coins->Execute();
    daily->nextDayButton->Click();
    EXPECT_EQ(coins->Execute(), coinsNow);
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 3");

    // The seventh reward unclaimed is claimed (the car); then there is no summary and the button
    // does nothing.
    repository->SetCurrentRewardIndex(6);
    repository->SetLastClaimDate(serverNow().AddDays(-1));
    daily->UpdateDay();
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 7");
    daily->nextDayButton->Click();
    // Index 6 is the seventh reward; claiming it moves the index to 7, past the last one, where
    // there is no daily bonus left to offer.
    ASSERT_TRUE(RunUntilStill([&] { return repository->GetCurrentRewardIndex() == 7; }));
    EXPECT_TRUE(Resolve<DailyBonus::Core::Actions::GetDailyBonus>()->Execute().IsNothing());
    const auto claimDate = repository->LastClaimDate();
    // With no summary left the click must not even move the claim date back, and the label keeps
    // its last text instead of turning to day 8.
    daily->nextDayButton->Click();
    EXPECT_EQ(repository->LastClaimDate(), claimDate);
    EXPECT_EQ(TextOf(daily->dayLabel), "Day 7");
    EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
}

TEST_F(DebugComponentsTest, TheGarageButtonsSetTheRacesPlayedAndCloseTheMenu) {
    Start();
    const auto customization = Get<CustomizationComponent>();
    const auto counter = Resolve<Customization::Core::Services::MatchesCounterService>();
    customization->enable->Click();
    EXPECT_EQ(counter->GetPlayedMatchesCount(), 2);
    EXPECT_FALSE(menu->menu->ActiveSelf());
    // Each garage button closes the menu, so it is opened again for the second one; otherwise the
    // last check would pass without the button doing anything.
    menu->ToggleMenu();
    customization->disable->Click();
    EXPECT_EQ(counter->GetPlayedMatchesCount(), 0);
    EXPECT_FALSE(menu->menu->ActiveSelf());
}

TEST_F(DebugComponentsTest, ClearingTheCarsGivesTheGarageOfAFreshInstallationWithNoPartsOfAnyCar) {
    Start();
    const auto cars = Resolve<Customization::Core::Repositories::UserCarsRepository>();
    const auto parts = Resolve<Customization::Core::Services::UserCarParts>();
    // Taken before anything is unlocked, so it stands for the garage of a new installation.
    const auto fresh = cars->GetUserCars();
    Resolve<Customization::Core::Actions::UnlockCar>()->Execute(CarId::Rocket);
    // Makes sure the unlock had an effect; without it the comparison after clearing would prove
    // nothing.
    ASSERT_NE(cars->GetUserCars(), fresh);
    for (const auto car : {CarId::Classic, CarId::Candy, CarId::Dino, CarId::Burger}) {
        // Each of the four cars receives parts, so that a clear which skips one of them is
        // noticed.
        parts->SetPartsFor(car, 3);
    }
    Resolve<Application::UserLocalStorage>()->SetInt(
        Customization::Infrastructure::LocalPurchaseTracker::PurchasesAmountKey, 5);

    Get<ClearUserCarsComponent>()->clear->Click();
    EXPECT_FALSE(menu->menu->ActiveSelf());
    EXPECT_EQ(cars->GetUserCars(), fresh);
    // The default of -1 tells a stored 0 from a missing key: the counter must be written as 0 and
    // not just removed.
    EXPECT_EQ(Resolve<Application::UserLocalStorage>()->GetInt(
                  Customization::Infrastructure::LocalPurchaseTracker::PurchasesAmountKey, -1),
              0);
    // Every car, those after Candy included.
    for (std::size_t car = 0; car < Customization::Core::Domain::CarIdNames.size(); ++car) {
        // The loop turns positions in CarIdNames into car ids, so the list must follow the order
        // of the enumeration from 0 without gaps. The car's name is printed when its check fails.
        EXPECT_EQ(parts->GetPartsFor(static_cast<CarId>(car)), 0)
            << Customization::Core::Domain::CarIdNames[car];
    }
}

TEST_F(DebugComponentsTest, ThePopupButtonsOpenTheRatingPromptAndTheEndOfSeasonAndCloseTheMenu) {
    Start();
    const auto navigator = Resolve<Package::ViewNavigator::Domain::Navigator>();
    Get<RateAppComponent>()->showPreRate->Click();
    EXPECT_FALSE(menu->menu->ActiveSelf());
    ASSERT_NE(navigator->CurrentView(), nullptr);
    // Compares the type of the view, as any instance of the rating prompt will do here; the end of
    // season below is compared with the provider's own view.
    EXPECT_NE(std::dynamic_pointer_cast<Rater::VantaPreRaterPopup>(navigator->CurrentView()),
              nullptr);
    navigator->DismissView();
    // Gives the dismissed prompt half a second of virtual time to go away before the next view is
    // opened.
    host.Loop().AdvanceTime(std::chrono::milliseconds(500));

    menu->ToggleMenu();
    Get<ShowEndSeasonComponent>()->show->Click();
    EXPECT_FALSE(menu->menu->ActiveSelf());
    ASSERT_NE(navigator->CurrentView(), nullptr);
    EXPECT_EQ(navigator->CurrentView(), EndSeason::EndSeasonProvider::View());
}

}  // namespace
}  // namespace Norvale::Features::Debug
