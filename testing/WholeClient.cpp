/*
 * Assembles the client over host implementations and recordings, then drives it one frame at a
 * time. The constructor fills the process-wide slots and registers modules, scene and templates;
 * Load starts a scene and subscribes the watched topics, whose payloads collect in seen_. Settle,
 * Advance and AwaitNetwork all loop over Frame, which asks Exchanges whether a request is
 * unfinished and, if so, holds the virtual clock. Control and the journal calls bypass Exchanges,
 * so a test's own questions do not count as the client's traffic.
 */
#include "testing/WholeClient.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "app/startup/MainScene.h"
#include "game/startup/AllGameModules.h"
#include "game/startup/ConfigurationAssets.h"
#include "game/startup/GameSceneObjects.h"
#include "game/startup/GameTemplates.h"
#include "host/audio/WaveClipStore.h"
#include "host/graphics/ImageTextureStore.h"
#include "host/graphics/PngJpegImageDecoder.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/scene/GameObject.h"
#include "progression/ads/ZadirIvaService.h"
#include "testing/HttpPump.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace Norvale::Testing {
namespace {

// Virtual time one Settle frame adds when nothing is unfinished.
constexpr auto FrameStep = std::chrono::milliseconds(16);
// Frames with no exchange under way that let what the client queued run to its end: more
// main-thread queue hops than any chain of the client's own takes.
constexpr int QuietFrames = 8;

class EnglishDevice final : public Engine::ISystemInfo {
  public:
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Android; }
    std::string OperatingSystem() const override { return "Android 14"; }
    std::string DeviceModel() const override { return "Phone"; }
    std::vector<std::string> CommandLineArguments() const override { return {}; }
    Engine::SystemLanguage Language() const override { return Engine::SystemLanguage::English; }
};

// A world of the back-end no other test, nor an earlier repetition, has used.
std::string NewWorld() {
    std::random_device random;
    return "client" + std::to_string(random()) + std::to_string(random());
}

Engine::HostConfiguration Servers(const TestBackend& backend, const std::string& world) {
    const auto base = "127.0.0.1:" + std::to_string(backend.Port());
    return Engine::HostConfiguration({
        {"gameBackendHost", base + "/kb/" + world},
        {"productLineApiBase", base + "/pl/" + world + "/api"},
        {"geoIpBase", "https://" + base},
        {"platformApiBase", "https://" + base + "/pf/" + world},
        {std::string(Engine::HostSettings::SocketHost.Key),
         "127.0.0.1:" + std::to_string(backend.WssPort())},
        {std::string(Engine::HostSettings::CaBundle.Key), backend.CaBundlePath()},
    });
}

// Keeps the secure store and its keys inside the test's own directory, so no state carries over
// from another test. Nothing here creates the machine id file.
std::shared_ptr<Host::NativeClassRegistry> Runtime(const std::filesystem::path& directory) {
    Host::NativeComponentSettings settings;
    settings.SecureStore = Host::SecureStoreLocation{directory / "secure", directory / "keys"};
    settings.MachineIdFile = directory / "no-machine-id";
    return Host::MakeNativeRuntime(settings);
}

}  // namespace

// The HTTP client the client sees: the test host's, keeping track of each exchange from its
// creation, on the main thread, until it is done. An exchange is made before the hop to the
// thread pool that leads to its start, so one on its way is seen even before it is in flight.
class WholeClient::Exchanges final : public Engine::IHttpClient {
  public:
    explicit Exchanges(Host::CurlHttpClient& client) : client_(client) {}

    std::shared_ptr<Engine::IHttpRequest> Create(Engine::HttpRequestOptions options) override {
        auto request = client_.Create(std::move(options));
        // Held weakly, so that tracking does not prolong a request's life: one the client drops
        // expires here and stops counting.
        made_.push_back(request);
        return request;
    }
    void Poll() override { client_.Poll(); }
    void WaitForActivity(std::chrono::milliseconds timeout) override {
        client_.WaitForActivity(timeout);
    }

    // Made and neither done nor let go of (one let go of before it started never will be).
    int Unfinished() {
        // Prunes while counting, which keeps the list from growing over a long test. There is no
        // lock, so Create and this have to stay on one thread.
        std::erase_if(made_, [](const std::weak_ptr<Engine::IHttpRequest>& made) {
            const auto request = made.lock();
            return request == nullptr || request->IsDone();
        });
        return static_cast<int>(made_.size());
    }

  private:
    Host::CurlHttpClient& client_;
    std::vector<std::weak_ptr<Engine::IHttpRequest>> made_;
};

// Members are built in the order the header declares them, whatever the order here. The directory
// has to precede the preferences and the native classes that keep files in it, and the scene comes
// after the slots it relies on. Destruction runs the other way, so the scene goes before the slots
// are put back and the directory goes after the database. The generator's fixed seed gives the
// same feedback draws in each run.
WholeClient::WholeClient()
    : world_(NewWorld()),
      exchanges_(std::make_shared<Exchanges>(host_.Client())),
      installedExchanges_(exchanges_),
      sockets_(std::make_shared<Host::BeastWebSocketFactory>(
          Host::BeastWebSocketSettings{.caBundlePath = host_.Backend().CaBundlePath()},
          host_.Loop())),
      installedSockets_(sockets_),
      room_(host_.Backend()),
      configuration_(Servers(host_.Backend(), world_)),
      preferences_(std::make_shared<Host::SqlitePreferences>(directory_.Path() / "p.db")),
      nativeClasses_(Runtime(directory_.Path())),
      notifications_(Host::RegisterLocalNotificationManagerClass(*nativeClasses_, {})),
      runtime_(nativeClasses_),
      resources_(std::make_shared<Host::FileResourceStore>()),
      decoder_(std::make_shared<Host::PngJpegImageDecoder>(1024)),
      textures_(std::make_shared<Host::ImageTextureStore>()),
      clips_(std::make_shared<Host::WaveClipStore>()),
      system_(std::make_shared<EnglishDevice>()),
      translator_(VantaTranslationClient::TranslatorProvider::Slot()),
      input_(Engine::Input::Slot()),
      platformServices_(Platform::PlatformServices::Slot()),
      logger_(Logger::Log::Slot()),
      remoteConfigurations_(Platform::RemoteConfigurations::PlatformServicesExtensions::Slot()),
      firebaseState_(Features::Firebase::FirebaseInitialization::Slot()),
      missions_(Platform::Missions::PlatformServicesExtensions::Slot()),
      adsLibrary_(XAds::Scripts::XAdsService::Instance()),
      adsInitialized_(Features::Ads::ZadirIvaService::InitializedLibrary()),
      adsSettings_(XAds::Scripts::XAdsSettings::Instance()),
      guessFeedback_(Features::Gameplay::Hud::GuessFeedback::RandomSlot(),
                     std::make_shared<std::mt19937>(1)),
      scene_(host_.Loop()) {
    // The room is addressed without a world name, so an earlier test may have left state in it; it
    // is reset here and again in the destructor.
    room_.Reset();
    Application::AddAllGameModules(modules_);
    Application::RegisterMainScene(scene_.World(), modules_,
                                   Application::RegisterConfigurationAssets,
                                   Application::AddGameSceneObjects);
    Application::RegisterGameTemplates(scene_.World());
    // Only creates the key, which marks the topic as watched. There is no bus to subscribe to
    // until Load.
    seen_[Application::AuthenticatedEvent::Topic];
}

WholeClient::~WholeClient() {
    // The handlers write to seen_ through `this`, so they are cut off first and the shutdown below
    // is not recorded.
    for (const auto& handle : following_) handle->Dispose();
    // A transition still running holds its view on the process's tween timeline: it ends first,
    // as it would in the client, so that nothing outlives the test.
    host_.Loop().AdvanceTime(std::chrono::seconds(2));
    scene_.World().Shutdown();
    // Comes after the shutdown so that requests the shutdown itself causes are waited for too. The
    // room is reset last, once the client has stopped talking or the wait has run out.
    AwaitQuiet();
    room_.Reset();
}

// Gives up silently after ten seconds of wall time, so a request that hangs delays the next step
// but does not block it.
void WholeClient::AwaitQuiet() {
    int quiet = 0;
    AwaitNetwork(
        [&] {
            // One unfinished exchange sets the count back to 0. With QuietFrames at 8, the ninth
            // quiet check in a row ends the wait, which puts eight frames between the first and
            // the last.
            quiet = exchanges_->Unfinished() == 0 ? quiet + 1 : 0;
            return quiet > QuietFrames;
        },
        std::chrono::seconds(10));
}

void WholeClient::Load(const std::string& scene) {
    // The scene before goes with every request it started answered.
    if (loaded_) AwaitQuiet();
    scene_.World().LoadScene(scene);
    // The scene's first frame has to run before Follow, which resolves the bus that start-up
    // makes.
    host_.Step();
    // These subscriptions belong to the previous scene's bus. The payloads in seen_ stay, so Seen
    // adds up over several loads.
    for (const auto& handle : following_) handle->Dispose();
    following_.clear();
    loaded_ = true;
    for (const auto& [topic, payloads] : seen_) Follow(topic);
}

void WholeClient::Watch(const std::string& topic) {
    // A second subscription to the same topic would count each event twice.
    if (seen_.contains(topic)) return;
    seen_[topic];
    if (loaded_) Follow(topic);
}

void WholeClient::Follow(const std::string& topic) {
    // The topic is captured by value because the subscription outlives the caller's string.
    following_.push_back(Bus()->Events(topic).Subscribe(
        [this, topic](const EventBus::Event& event) { seen_[topic].push_back(event.Data()); }));
}

int WholeClient::Seen(const std::string& topic) const {
    // Looks up without inserting, since a key in seen_ means the topic is watched. An unwatched
    // topic gives 0, just like a watched one without events.
    const auto found = seen_.find(topic);
    return found == seen_.end() ? 0 : static_cast<int>(found->second.size());
}

std::vector<nlohmann::json> WholeClient::Published(const std::string& topic) const {
    std::vector<nlohmann::json> payloads;
    const auto found = seen_.find(topic);
    if (found == seen_.end()) return payloads;
    for (const auto& text : found->second) {
        // With exceptions off, bad text becomes a discarded value instead of being skipped, so
        // positions still match the order of the events.
        payloads.push_back(nlohmann::json::parse(text, nullptr, false));
    }
    return payloads;
}

std::shared_ptr<Application::ApplicationEventBus> WholeClient::Bus() const {
    return Application::DependencyManager::Resolve<Application::ApplicationEventBus>();
}

std::shared_ptr<Package::ViewNavigator::Domain::Navigator> WholeClient::AppNavigator() const {
    return Application::DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
}

std::shared_ptr<UI::Button> WholeClient::ButtonNamed(const std::string& name) {
    // Takes the first match. Hidden or disabled buttons of the same name are passed over, so a
    // test cannot press what a player could not.
    for (const auto& button : scene_.World().FindObjectsOfType<UI::Button>()) {
        const auto object = button->GameObject();
        if (object != nullptr && object->Name() == name && object->ActiveInHierarchy() &&
            button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

void WholeClient::Frame(Reactive::Duration step) {
    // Read before the frame runs: a request the frame itself creates holds the clock only from the
    // next frame on.
    const bool busy = exchanges_->Unfinished() > 0;
    host_.Loop().RunFrames(1, busy ? Reactive::Duration::zero() : step);
    // Queued work runs next frame; an exchange in flight is waited on until its socket stirs.
    // While the clock is held, the wait is for the race socket; otherwise, or while an exchange
    // is still on its way to its start, only yield.
    if (host_.Loop().PendingWorkCount() > 0) return;
    if (host_.Client().InFlight() > 0) {
        // The one millisecond bound returns control to the caller's loop, which checks its
        // deadline between frames.
        host_.Client().WaitForActivity(std::chrono::milliseconds(1));
    } else if (step == Reactive::Duration::zero() && !busy) {
        sockets_->WaitForActivity(std::chrono::milliseconds(1));
    } else {
        std::this_thread::yield();
    }
}

bool WholeClient::Settle(const std::function<bool()>& done, std::chrono::milliseconds longest,
                         std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // `longest` is measured on the loop's clock and `timeout` on the wall clock. While a request
    // holds the first one still, only the second can end the wait.
    const auto start = host_.Loop().Time().RealtimeSinceStartup();
    const auto limit = std::chrono::duration<double>(longest).count();
    // Checked before each frame, so a condition that already holds returns true without running
    // one.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (host_.Loop().Time().RealtimeSinceStartup() - start >= limit) return false;
        Frame(FrameStep);
    }
    return true;
}

void WholeClient::Advance(std::chrono::milliseconds duration) {
    // The condition is never met, so the duration or the 60 seconds of wall time ends it, and the
    // result is dropped. Whole frames are run: 100 ms takes seven, 112 ms in all, because six
    // reach only 96.
    Settle([] { return false; }, duration, std::chrono::seconds(60));
}

bool WholeClient::AwaitNetwork(const std::function<bool()>& done,
                               std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // The clock stays put even when no request is under way, so a condition that depends on a
        // client timer can only time out here.
        Frame(Reactive::Duration::zero());
    }
    return true;
}

nlohmann::json WholeClient::Control(const std::string& method, const std::string& action,
                                    const nlohmann::json& body) {
    Engine::HttpRequestOptions options;
    options.method = method;
    options.url = host_.Backend().Url("/control/" + world_ + "/" + action);
    if (method != "GET") options.body = body.dump();
    // Made on the host's client directly, not through exchanges_, so it neither holds the clock
    // nor delays AwaitQuiet. No frame runs while it is pumped.
    const auto request = host_.Client().Create(options);
    request->Start();
    EXPECT_TRUE(PumpUntil(host_.Client(), [&] { return request->IsDone(); }));
    return nlohmann::json::parse(request->Text(), nullptr, false);
}

nlohmann::json WholeClient::Journal() {
    return Control("GET", "journal");
}

int WholeClient::Count(const std::string& method, const std::string& path) {
    int count = 0;
    // Fetches the journal anew on each call and counts from the world's beginning, earlier scenes
    // included. Both strings must match exactly.
    for (const auto& entry : Journal()) {
        if (entry["method"] == method && entry["path"] == path) ++count;
    }
    return count;
}

}  // namespace Norvale::Testing
