#pragma once
// The whole client in the test's process, for the test's scope: the shipped start scene with every
// game module, configuration asset, scene object and template, over the platform the headless
// client has (SQLite preferences, the secure store, resources, images, clips) with a device in
// English, recording analytics, attribution and crash SDKs, the scripted store and messaging
// platform, the HTTP and WebSocket clients trusting the test CA, and a host configuration that
// points every server at a world of the local test back-end of its own and the race socket at its
// race room. Every process-wide facility the start-up fills is put back when it goes.
//
//   Norvale::Testing::WholeClient client;
//   client.Load(Norvale::Application::MainSceneName);
//   ASSERT_TRUE(client.Settle([&] { return client.Seen("Authenticated") > 0; }));
//   EXPECT_EQ(client.Count("POST", "/pelluna/guest"), 1);
//
// Time: the virtual clock moves only when the test runs frames. `Settle` moves it in 16 ms frames
// while no request is on its way and holds it while one is, so what the client does in a given
// amount of its own time does not depend on how fast the machine answers; `AwaitNetwork` steps
// frames without moving it. Every wait is bounded by wall time too, since the network is real.
//
// - The whole client in process: `Norvale::Testing::WholeClient` (`testing/WholeClient.h`) with
//   `Load(scene)`, `Settle(done)`, `Advance(d)`, `AwaitNetwork(done)`, the bus topics seen
//   (`Watch(topic)`, `Seen(topic)`, `Published(topic)`), the back-end world's journal (`Journal()`,
//   `Count(method, path)`) and its control (`Control(...)`), the race room (`Room()`), the store,
//   the analytics recordings and the preferences. `game/startup/StartupTest.cpp` and
//   `game/startup/EndToEndTest.cpp` use it.

#include "app/di/DependencyManager.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "app/startup/GameModules.h"
#include "core/logger/Log.h"
#include "game/hud/question/GuessFeedback.h"
#include "host/analytics/RecordingAnalyticsSdks.h"
#include "host/bridge/LocalNotificationManagerClass.h"
#include "host/device/NativeComponents.h"
#include "host/scene/SceneHost.h"
#include "host/websocket/BeastWebSockets.h"
#include "platform/ads/config/XAdsSettings.h"
#include "platform/ads/service/XAdsService.h"
#include "platform/missions/PlatformServicesExtensions.h"
#include "platform/remoteconfig/PlatformServicesExtensions.h"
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
#include "platform_if/ui/Button.h"
#include "platform_if/websocket/ClientWebSocket.h"
#include "testing/AnalyticsSdkRecordings.h"
#include "testing/AppsFlyerRecording.h"
#include "testing/CrashReportingRecording.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/RaceTestHost.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/web/PlatformServices.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Norvale::Testing {

class WholeClient {
  public:
    WholeClient();
    ~WholeClient();
    WholeClient(const WholeClient&) = delete;
    WholeClient& operator=(const WholeClient&) = delete;

    // Loads the scene (once the scene before has no request on its way) and steps its first
    // frame; the watched topics are followed on the bus the
    // scene's start-up made from then on.
    void Load(const std::string& scene);

    // Frames until `done` holds (true), or until `longest` of the client's time or `timeout` of
    // wall time has passed (false): 16 ms of virtual time each while no request is on its way,
    // none while one is.
    bool Settle(const std::function<bool()>& done,
                std::chrono::milliseconds longest = std::chrono::minutes(2),
                std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // `duration` of the client's time, in 16 ms frames, held while a request is on its way.
    void Advance(std::chrono::milliseconds duration);
    // Frames without moving the clock until `done` holds (true) or `timeout` of wall time passes.
    bool AwaitNetwork(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Counts each event of `topic` on the current bus from now on (and on each bus a later Load
    // makes). "Authenticated" is watched from the start.
    void Watch(const std::string& topic);
    int Seen(const std::string& topic) const;
    // The payloads of the watched topic's events, in order (discarded where one is not JSON).
    std::vector<nlohmann::json> Published(const std::string& topic) const;

    std::shared_ptr<Application::ApplicationEventBus> Bus() const;
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> AppNavigator() const;
    template <class T>
    std::shared_ptr<T> Current() const {
        return std::dynamic_pointer_cast<T>(AppNavigator()->CurrentView());
    }
    // The active, interactable button of that object name, or null.
    std::shared_ptr<UI::Button> ButtonNamed(const std::string& name);

    // The back-end world's control ("/control/<world>/<action>"): its answer parsed (discarded
    // when it is not JSON).
    nlohmann::json Control(const std::string& method, const std::string& action,
                           const nlohmann::json& body = nlohmann::json::object());
    // Every request the world's routes received, in order: {"method", "path", "query", "body"...}.
    nlohmann::json Journal();
    int Count(const std::string& method, const std::string& path);

    const std::string& WorldName() const { return world_; }
    NetworkTestHost& Network() { return host_; }
    Host::SceneHost& Scene() { return scene_; }
    Scene::World& World() { return scene_.World(); }
    Application::GameModuleCatalog& Modules() { return modules_; }
    RaceRoomControl& Room() { return room_; }
    Host::ScriptedInAppStore& Store() const { return purchases_.Store(); }
    // The phone's notification scheduler, as the client reaches it through the native bridge.
    Host::LocalNotificationManager& Notifications() const { return *notifications_; }
    Host::RecordingAmplitudeSdk& Amplitude() { return amplitude_.Sdk(); }
    Host::RecordingBrazeSdk& Braze() { return braze_.Sdk(); }
    Host::RecordingFirebaseAnalyticsSdk& FirebaseAnalytics() { return firebaseAnalytics_.Sdk(); }
    std::vector<std::string> UnhandledErrors() const { return host_.UnhandledErrors(); }

  private:
    void Follow(const std::string& topic);
    // Frames without moving the clock until every exchange the client made is answered and what
    // it queued has run: nothing of a scene that goes reaches what comes after it.
    void AwaitQuiet();
    class Exchanges;
    void Frame(Reactive::Duration step);

    const std::string world_;
    NetworkTestHost host_;
    std::shared_ptr<Exchanges> exchanges_;
    Engine::ScopedHttpClient installedExchanges_;
    std::shared_ptr<Host::BeastWebSocketFactory> sockets_;
    Engine::ScopedWebSockets installedSockets_;
    RaceRoomControl room_;
    TemporaryDirectory directory_{"client"};
    Engine::ScopedHostConfiguration configuration_;
    Engine::ScopedPreferences preferences_;
    std::shared_ptr<Host::NativeClassRegistry> nativeClasses_;
    std::shared_ptr<Host::LocalNotificationManager> notifications_;
    Engine::ScopedNativeRuntime runtime_;
    Engine::ScopedResourceStore resources_;
    Engine::ScopedImageDecoder decoder_;
    Engine::ScopedTextureStore textures_;
    Engine::ScopedAudioClipStore clips_;
    Engine::ScopedSystemInfo system_;
    CrashReportingRecording crashReports_;
    Application::ScopedDependencyRegistry registry_;
    Application::SharedUI::ViewProvider::ScopedViewCache views_;
    System::ScopedInstall<const VantaTranslationClient::TranslatorProvider::State> translator_;
    System::ScopedInstall<const Engine::InputSettings> input_;
    System::ScopedInstall<Platform::PlatformServices> platformServices_;
    System::ScopedInstall<Logger::ILogger> logger_;
    // The shop starts the purchases library at start-up, over a scripted store.
    PurchasesScope purchases_;
    System::ScopedInstall<Platform::RemoteConfigurations::RemoteConfigurationsService>
        remoteConfigurations_;
    System::ScopedInstall<Features::Firebase::FirebaseInitialization::State> firebaseState_;
    System::ScopedInstall<Platform::Missions::MissionsService> missions_;
    // The advertising library and its settings are the process's, made by the first start.
    System::ScopedInstall<XAds::Scripts::AdsService> adsLibrary_;
    System::ScopedInstall<XAds::Scripts::AdsService> adsInitialized_;
    System::ScopedInstall<XAds::Scripts::XAdsSettings> adsSettings_;
    // The race screen's feedback lines, drawn from a seeded generator rather than the clock.
    System::ScopedInstall<std::mt19937> guessFeedback_;
    FirebasePlatformScript firebase_;
    FirebaseAnalyticsRecording firebaseAnalytics_;
    AmplitudeRecording amplitude_;
    BrazeRecording braze_;
    AppsFlyerRecording appsFlyer_;
    Host::SceneHost scene_;
    Application::GameModuleCatalog modules_;
    bool loaded_ = false;
    std::map<std::string, std::vector<std::string>> seen_;
    std::vector<Reactive::DisposablePtr> following_;
};

}  // namespace Norvale::Testing
