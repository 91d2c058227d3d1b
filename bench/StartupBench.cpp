// A cold start to "Authenticated" against the local test back-end: the start scene built with
// every module of the build, guest sign-up with its geo-IP and profile steps, the toggles, the
// campaign and the server time, then the home screen. Against it, the floor: a bare libcurl easy
// handle making the same six HTTPS requests on one connection, its TLS handshake included. Both
// measure the process's CPU time (the back-end is another process); each run is a new account.

#include "app/di/DependencyManager.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "app/startup/MainScene.h"
#include "core/logger/Log.h"
#include "game/startup/AllGameModules.h"
#include "game/startup/ConfigurationAssets.h"
#include "game/startup/GameSceneObjects.h"
#include "game/startup/GameTemplates.h"
#include "host/analytics/RecordingAnalyticsSdks.h"
#include "host/analytics/RecordingAppsFlyerSdk.h"
#include "host/audio/WaveClipStore.h"
#include "host/crash/RecordingCrashReporter.h"
#include "host/device/LinuxSystemInfo.h"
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
#include "platform_if/analytics/AppsFlyer.h"
#include "platform_if/analytics/Braze.h"
#include "platform_if/analytics/FirebaseAnalytics.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/crash/CrashReporting.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/firebase/FirebasePlatform.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/input/Input.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "progression/ads/ZadirIvaService.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/TemporaryDirectory.h"
#include "testing/TestBackend.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/web/PlatformServices.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace Norvale;

// Times two ways through the same sign-up requests. The start benchmark builds a StartFixture with
// the clock stopped, loads the main scene and drives the network host until the authenticated
// event sets a flag. The curl benchmark sends its requests one after another on a handle made for
// that iteration, and the id and cookie from the first answer go into later ones. Both take a
// fresh name from NewWorld for each iteration and put it in their request paths, which keeps the
// runs apart at the back-end.
int worlds = 0;
// Joins the process id and a counter, so the third call in process 4321 gives "bench4321x3". The
// "x" keeps process 1 with count 23 distinct from process 12 with count 3. The counter is a plain
// int, for use from one thread.
std::string NewWorld() {
    return "bench" + std::to_string(::getpid()) + "x" + std::to_string(++worlds);
}

// Everything the start needs, installed for one run, as the client registers it: the start scene
// with the configuration assets and the game's scene objects, and the game's templates.
struct StartFixture {
    // The members below are already built, in the order they are declared, when this body runs.
    // The native runtime is made here because its settings have to be filled in first, from the
    // directory member. The scene is only registered at this point; loading it is left to the
    // timed part of the benchmark.
    explicit StartFixture(Testing::NetworkTestHost& network) : host(network) {
        Host::NativeComponentSettings settings;
        settings.SecureStore =
            Host::SecureStoreLocation{directory.Path() / "secure", directory.Path() / "keys"};
        // Names a path in the run's own directory that the fixture does not create.
        settings.MachineIdFile = directory.Path() / "no-machine-id";
        runtime = std::make_unique<Engine::ScopedNativeRuntime>(Host::MakeNativeRuntime(settings));
        Application::GameModuleCatalog modules;
        Application::AddAllGameModules(modules);
        Application::RegisterMainScene(scene.World(), modules,
                                       Application::RegisterConfigurationAssets,
                                       Application::AddGameSceneObjects);
        Application::RegisterGameTemplates(scene.World());
    }
    // Runs before any member is destroyed, so the world shuts down while the stores, SDKs and
    // registry installed for it are still in place.
    ~StartFixture() { scene.World().Shutdown(); }

    std::string Base() const { return "127.0.0.1:" + std::to_string(host.Backend().Port()); }

    Testing::NetworkTestHost& host;
    const std::string world = NewWorld();
    Testing::TemporaryDirectory directory{"startbench"};
    Engine::ScopedHostConfiguration configuration{
        Engine::HostConfiguration({{"gameBackendHost", Base() + "/kb/" + world},
                                   {"productLineApiBase", Base() + "/pl/" + world + "/api"},
                                   {"geoIpBase", "https://" + Base()},
                                   {"platformApiBase", "https://" + Base() + "/pf/" + world}})};
    // The database file lies in the temporary directory, which is declared earlier and therefore
    // outlives the store that uses it.
    Engine::ScopedPreferences preferences{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "p.db")};
    // Empty until the constructor body fills it. Its place here still decides when it goes: after
    // the members below it and before those above.
    std::unique_ptr<Engine::ScopedNativeRuntime> runtime;
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedImageDecoder decoder{std::make_shared<Host::PngJpegImageDecoder>(1024)};
    Engine::ScopedTextureStore textures{std::make_shared<Host::ImageTextureStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    Engine::ScopedSystemInfo system{std::make_shared<Host::LinuxSystemInfo>()};
    Engine::ScopedCrashReporter crash{std::make_shared<Host::RecordingCrashReporter>()};
    Engine::ScopedFirebasePlatform firebase{std::make_shared<Host::ScriptedFirebasePlatform>()};
    Engine::ScopedFirebaseAnalyticsSdk firebaseAnalytics{
        std::make_shared<Host::RecordingFirebaseAnalyticsSdk>()};
    Engine::ScopedAmplitudeSdk amplitude{std::make_shared<Host::RecordingAmplitudeSdk>()};
    Engine::ScopedBrazeSdk braze{std::make_shared<Host::RecordingBrazeSdk>()};
    Engine::ScopedAppsFlyerSdk appsFlyer{std::make_shared<Host::RecordingAppsFlyerSdk>()};
    Application::ScopedDependencyRegistry registry;
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    System::ScopedInstall<const VantaTranslationClient::TranslatorProvider::State> translator{
        VantaTranslationClient::TranslatorProvider::Slot()};
    System::ScopedInstall<const Engine::InputSettings> input{Engine::Input::Slot()};
    System::ScopedInstall<Platform::PlatformServices> platformServices{
        Platform::PlatformServices::Slot()};
    System::ScopedInstall<Logger::ILogger> logger{Logger::Log::Slot(), nullptr};
    // The shop starts the purchases library at start-up, over a scripted store.
    Testing::PurchasesScope purchases;
    System::ScopedInstall<Platform::RemoteConfigurations::RemoteConfigurationsService>
        remoteConfigurations{Platform::RemoteConfigurations::PlatformServicesExtensions::Slot()};
    System::ScopedInstall<Features::Firebase::FirebaseInitialization::State> firebaseState{
        Features::Firebase::FirebaseInitialization::Slot()};
    // The advertising library and its settings are the process's: each run starts them anew.
    System::ScopedInstall<XAds::Scripts::AdsService> adsLibrary{
        XAds::Scripts::XAdsService::Instance()};
    // A second slot of the same type, reached through ZadirIvaService. It needs its own guard, as
    // the one on the library's instance does not cover it.
    System::ScopedInstall<XAds::Scripts::AdsService> adsInitialized{
        Features::Ads::ZadirIvaService::InitializedLibrary()};
    System::ScopedInstall<XAds::Scripts::XAdsSettings> adsSettings{
        XAds::Scripts::XAdsSettings::Instance()};
    // Kept last so that it is built after everything it may use and destroyed before it. It runs
    // on the network host's loop, so stepping the network drives the scene too.
    Host::SceneHost scene{host.Loop()};
};

// The network host is made once, outside the loop, so its set-up is not counted and it outlives
// each fixture that refers to it.
void BM_ColdStartToAuthenticated(benchmark::State& state) {
    Testing::NetworkTestHost network;
    for (auto _ : state) {
        state.PauseTiming();
        // Held on the heap so that reset() can destroy it while the clock is stopped; a plain
        // local would be torn down at the end of the iteration, in timed code.
        auto fixture = std::make_unique<StartFixture>(network);
        state.ResumeTiming();
        fixture->scene.World().LoadScene(Application::MainSceneName);
        network.Step();
        bool authenticated = false;
        // The bus is looked up after the scene has been loaded and stepped once, as nothing in
        // this function registers it directly. The handler ignores the event's content and only
        // sets the flag.
        const auto subscription =
            Application::DependencyManager::Resolve<Application::ApplicationEventBus>()
                ->Get(Application::AuthenticatedEvent::Topic)
                .Subscribe([&](auto&&) { authenticated = true; });
        // SkipWithError does not leave the loop by itself, hence the break. The subscription is
        // then destroyed before the fixture, being declared after it.
        if (!network.RunUntil([&] { return authenticated; })) {
            state.SkipWithError("the start did not reach \"Authenticated\"");
            break;
        }
        // Has to come before the reset below: the handle lives to the end of the iteration, longer
        // than the fixture.
        subscription->Dispose();
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
}
// Process CPU time includes work done on other threads, which the library's default, the benchmark
// thread's own CPU time, would miss.
BENCHMARK(BM_ColdStartToAuthenticated)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Appends what curl hands over, body or header lines, to the string it was given.
size_t Collect(char* data, size_t size, size_t count, void* out) {
    // The data has no terminating null, so its length is passed explicitly. Curl takes any return
    // value other than the full byte count as a write error and aborts the transfer.
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

struct Answer {
    std::string body;
    std::string headers;
};

// Sends one request and blocks until it is answered. The handle keeps its options between calls,
// so each call sets the address, method, headers and destinations again. The caller must have
// installed Collect for body and headers beforehand. An empty cookie sends no Cookie header. A
// failed transfer throws, but an HTTP error status such as 404 returns as a normal answer.
Answer Send(CURL* easy, const char* method, const std::string& url, const std::string& body,
            const std::string& cookie) {
    Answer answer;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    headers = curl_slist_append(headers, "tag: ENRFOC_RSEHVP_PDVSGQKRK");
    headers = curl_slist_append(headers, "X-Accept-Version: 2");
    if (!cookie.empty()) headers = curl_slist_append(headers, ("Cookie: " + cookie).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Takes the handle out of the POST mode left by an earlier call; otherwise a GET would still
    // carry a body, through a pointer that may no longer be valid.
    if (std::string(method) == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Also used for PUT, where CURLOPT_CUSTOMREQUEST replaces the method word. Curl keeps the
        // pointer without copying, so the body must live until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    }
    // Both pointers refer to this call's local answer and stay in the handle afterwards, so the
    // next transfer must go through Send, which replaces them.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &answer.headers);
    const auto result = curl_easy_perform(easy);
    // Curl does not copy the list, so it is freed only after the transfer, and before the check so
    // that a failure releases it too.
    curl_slist_free_all(headers);
    if (result != CURLE_OK) throw std::runtime_error(std::string("request failed: ") + url);
    return answer;
}

void BM_BareCurlSameRequests(benchmark::State& state) {
    auto& backend = Testing::TestBackend::Shared();
    const std::string base = "https://127.0.0.1:" + std::to_string(backend.Port());
    for (auto _ : state) {
        const std::string world = NewWorld();
        // A new handle for each iteration makes its first request pay for connecting and the TLS
        // handshake; the later ones can reuse that connection.
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_CAINFO, backend.CaBundlePath().c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Collect);
        const auto guest = Send(easy, "POST", base + "/pl/" + world + "/api/pelluna/guest",
                                R"({"language":"en","user_device":{"device":"ANDROID",)"
                                R"("installation_id":"bench"}})",
                                "");
        const auto id = std::to_string(nlohmann::json::parse(guest.body).at("id").get<long>());
        // Cuts the session cookie out of the raw headers: "Set-Cookie: sid=abc; Path=/" gives
        // "sid=abc". It ends at the first semicolon or carriage return. Without "sid=" in the
        // headers, substr throws std::out_of_range.
        const auto start = guest.headers.find("sid=");
        const std::string cookie =
            guest.headers.substr(start, guest.headers.find_first_of(";\r", start) - start);
        // The answer is dropped: the requests below send a fixed country, so no parsing is added
        // to the floor.
        Send(easy, "GET", base + "/geoip/json/", "", "");
        Send(easy, "PUT", base + "/pl/" + world + "/api/users/" + id, R"({"country":"ES"})",
             cookie);
        Send(easy, "POST", base + "/pf/" + world + "/games/QMV/users/" + id + "/parameters-value",
             R"({"version":"1.0.0","platform":"android","country":"ES","tag":""})", "");
        Send(easy, "POST", base + "/kb/" + world + "/user/" + id + "/cars/abtesting/postulate",
             R"({"platform":"Android","isNew":true})", cookie);
        benchmark::DoNotOptimize(
            Send(easy, "GET", base + "/kb/" + world + "/user/config", "", cookie));
        // Closes the connection along with the handle, so the next iteration starts cold again.
        curl_easy_cleanup(easy);
    }
}
BENCHMARK(BM_BareCurlSameRequests)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
