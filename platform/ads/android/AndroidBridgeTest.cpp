/*
 * Tests the Android bridge from both sides without a device. A scripted adapter is registered
 * under the real adapter's class name, so the service, provider, spaces and proxies run unchanged
 * while each call they make is written down as text. The tests then play the adapter: they call
 * the kept proxies, often from another thread, and check what reaches the main thread, the tracker
 * or the caller.
 */
#include "host/bridge/NativeClassRegistry.h"
#include "host/bridge/PlayerClass.h"
#include "platform/ads/android/AndroidAdSpaceProvider.h"
#include "platform/ads/android/AndroidAdapter.h"
#include "platform/ads/config/HostSuppliers.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/AdsTestSupport.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace Norvale::XAds::Scripts {
namespace {

using Engine::NativeValue;
using Host::NativeArgs;
using testing::ElementsAre;

std::string Describe(const NativeValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* proxy = std::get_if<std::shared_ptr<Engine::NativeProxy>>(&value))
        return "proxy " + (*proxy)->InterfaceName();
    if (const auto* object = std::get_if<std::shared_ptr<Engine::INativeObject>>(&value))
        return "object " + (*object)->ClassName();
    return Engine::KindName(value);
}

// The maker's adapter as the tests script it: it records every call and keeps the callbacks the
// program hands it, for the test's own threads to call back through.
class ScriptedAdapter {
  public:
    // The handlers stored in the registry capture this, so the scripted adapter must stay alive,
    // and at the same address, for as long as the program can call through the registry.
    explicit ScriptedAdapter(Host::NativeClassRegistry& registry) {
        Host::NativeClassDefinition adapter;
        adapter.StaticMethods.emplace("initialize", [this](NativeArgs args) -> NativeValue {
            const std::lock_guard lock(mutex_);
            for (const auto& arg : args) initializeArgs.push_back(Describe(arg));
            // Arguments 0 to 12 are the activity and the twelve settings; the proxies start at 13.
            // That makes callbacks[0] the tracking service, [1] the user id, [2] the host and [3]
            // the tags supplier, the order that Callback(index) relies on.
            for (std::size_t i = 13; i < args.size(); ++i)
                callbacks.push_back(Host::NativeArguments::Proxy(args, i, "initialize"));
            return std::monostate{};
        });
        // All three provide methods share one handler. It records the method with its arguments,
        // such as "provideBanner top_banner admob android-2 top", and answers with a space object
        // named after the first argument, so later calls on that object can be told apart.
        for (const char* method :
             {"provideBanner", "provideInterstitial", "provideRewardedVideo"}) {
            adapter.StaticMethods.emplace(method, [this, method](NativeArgs args) -> NativeValue {
                std::string call = method;
                for (const auto& arg : args) call += " " + Describe(arg);
                Record(call);
                return SpaceObject(Host::NativeArguments::Text(args, 0, method));
            });
        }
        registry.Register(std::string(AndroidAdapter::ClassName), std::move(adapter));
    }

    std::shared_ptr<Engine::INativeObject> SpaceObject(const std::string& name) {
        // Makes the handler for one method. The handler copies the name and the method pointer,
        // because it outlives this call; the pointer stays valid since it points to a string
        // literal.
        auto call = [this, name](const char* method) {
            return [this, name, method](NativeArgs args) -> NativeValue {
                std::string line = name + "." + method;
                for (const auto& arg : args) line += " " + Describe(arg);
                Record(line);
                // Keeps the callback under the space's name, so a test can report events for that
                // space. The lock is taken only here, after Record has released it, because the
                // mutex is not recursive.
                if (std::string_view(method) == "onEvent") {
                    const std::lock_guard lock(mutex_);
                    eventCallbacks[name] = Host::NativeArguments::Proxy(args, 0, method);
                }
                // Asks the supplier for its properties during the call itself. The call is
                // recorded first, so the "  supplies" line always follows its load or show line; a
                // null argument adds no such line.
                if (std::string_view(method) == "load" || std::string_view(method) == "show") {
                    if (const auto* proxy =
                            std::get_if<std::shared_ptr<Engine::NativeProxy>>(&args[0]))
                        Record("  supplies " +
                               std::get<std::string>((*proxy)->Invoke("supply", {})));
                }
                if (std::string_view(method) == "isAvailable") return available.load();
                return std::monostate{};
            };
        };
        Host::NativeMethods methods;
        for (const char* method : {"onEvent", "load", "show", "hide", "isAvailable"})
            methods.emplace(method, call(method));
        return std::make_shared<Host::NativeInstance>("com.norvale.ads.vanta.VantaSpace",
                                                      std::move(methods));
    }

    // What the adapter does from one of its threads: reports an event of a space.
    static void Report(const std::shared_ptr<Engine::NativeProxy>& callback, std::string name) {
        // The event is an object that answers getName, which the callback asks for before Invoke
        // returns. Everything runs on the calling thread, so an exception from the callback
        // reaches the test that reported the event.
        auto event = std::make_shared<Host::NativeInstance>(
            "com.norvale.ads.vanta.VantaEvent",
            Host::NativeMethods{{"getName", [name](NativeArgs) -> NativeValue { return name; }}});
        callback->Invoke("onEvent",
                         std::vector<NativeValue>{std::shared_ptr<Engine::INativeObject>(event)});
    }

    void Record(std::string line) {
        const std::lock_guard lock(mutex_);
        calls.push_back(std::move(line));
    }
    // Returns a copy, so a test can compare or slice the list without holding the lock.
    std::vector<std::string> Calls() {
        const std::lock_guard lock(mutex_);
        return calls;
    }

    // Held by the handlers while they add to the recorded arguments, callbacks and calls.
    std::mutex mutex_;
    std::vector<std::string> initializeArgs;
    std::vector<std::shared_ptr<Engine::NativeProxy>> callbacks;
    std::map<std::string, std::shared_ptr<Engine::NativeProxy>> eventCallbacks;
    std::vector<std::string> calls;
    std::atomic<bool> available{true};
};

// Member order matters here. The registry comes before the runtime and the scripted adapter that
// use it, and the service comes after all three, so it is destroyed while they still exist. The
// subscriptions in keep_ are declared last and go first.
class AndroidBridgeTest : public testing::Test {
  protected:
    void SetUp() override {
        // Initialize sends the current activity as its first argument, so the player's class has
        // to be registered as well as the adapter.
        Host::RegisterPlayerClass(*registry_);
        config_->SetGameId("QMV")
            .SetIsDebug(true)
            .SetApsKey("k")
            .SetApsBannerSlotId("bs")
            .SetApsInterstitialSlotId("is")
            .SetApsInterstitialVideoSlotId("ivs")
            .SetApsRewardedVideoSlotId("rvs")
            .SetAppMonetId("am")
            .SetRaBannerPid("rb")
            .SetRaInterstitialPid("ri")
            .SetRaInterstitialVideoPid("riv")
            .SetRaRewardVideoPid("rrv")
            .SetPercentageSampledEvent(100)
            .SetTracker(tracker_)
            .SetUserIdSupplier(userId_)
            .SetHostSupplier(std::make_shared<StagingHostSupplier>(AdHostSettings{"p", "s", "x"}))
            .SetTagsSupplier(
                std::make_shared<Testing::FixedTags>(std::set<std::string>{"vip", "racer"}));
        // By now the configuration is complete and the scripted adapter is in the registry; both
        // are needed, as this call reads the settings and reaches the adapter at once.
        service_.Initialize(config_);
    }
    std::shared_ptr<Engine::NativeProxy> Callback(std::size_t index) {
        return adapter_.callbacks.at(index);
    }

    Testing::AdsFixture fixture_;
    std::shared_ptr<Host::NativeClassRegistry> registry_ =
        std::make_shared<Host::NativeClassRegistry>();
    Engine::ScopedNativeRuntime runtime_{registry_};
    ScriptedAdapter adapter_{*registry_};
    std::shared_ptr<Testing::RecordingTracker> tracker_ =
        std::make_shared<Testing::RecordingTracker>();
    std::shared_ptr<Testing::ScriptedUserIdSupplier> userId_ =
        std::make_shared<Testing::ScriptedUserIdSupplier>("12345");
    std::shared_ptr<AdsConfig> config_ = std::make_shared<AdsConfig>();
    XAdsService service_{[] { return std::make_shared<AndroidAdSpaceProvider>(); }};
    std::vector<Reactive::DisposablePtr> keep_;
};

// SetUp has already done the work, so this test only reads the record. The short distinct values
// show any two settings that change places. Each provide line is followed by that space's onEvent
// line, since the base constructor registers the callback right after the native space is
// obtained. Server and position names arrive in lower case.
TEST_F(AndroidBridgeTest, InitializeSendsTheSeventeenValuesThenEverySpaceIsProvidedInOrder) {
    EXPECT_THAT(adapter_.initializeArgs,
                ElementsAre("object com.vanta.player.VantaActivity", "QMV", "true", "k", "bs", "is",
                            "ivs", "rvs", "am", "rb", "ri", "riv", "rrv",
                            "proxy com.norvale.ads.vanta.VantaTrackingService",
                            "proxy com.norvale.ads.vanta.VantaUserIdSupplier",
                            "proxy com.norvale.ads.vanta.VantaHostSupplier",
                            "proxy com.norvale.ads.vanta.VantaTagsSupplier"));
    EXPECT_THAT(
        adapter_.Calls(),
        ElementsAre(
            "provideBanner dashboard_banner dfp android-1 bottom",
            "dashboard_banner.onEvent proxy com.norvale.ads.vanta.VantaEventsCallback",
            "provideBanner top_banner admob android-2 top",
            "top_banner.onEvent proxy com.norvale.ads.vanta.VantaEventsCallback",
            "provideInterstitial game_finish_interstitial aps_dfp android-3",
            "game_finish_interstitial.onEvent proxy "
            "com.norvale.ads.vanta.VantaEventsCallback",
            "provideRewardedVideo game_finish_rewarded dfp android-4",
            "game_finish_rewarded.onEvent proxy com.norvale.ads.vanta.VantaEventsCallback"));
}

TEST_F(AndroidBridgeTest, SpaceCallsReachTheSpaceObjects) {
    // Skips what SetUp recorded: four spaces with two calls each, so eight lines.
    const auto before = adapter_.Calls().size();
    service_.Load("game_finish_rewarded", nullptr);
    service_.Load("game_finish_rewarded",
                  std::make_shared<Testing::OnePropertySupplier>("placement", "garage"));
    service_.Hide("game_finish_rewarded");  // a full-screen space hides itself
    service_.Hide("top_banner");
    // Flipping the flag between two questions, and finding two isAvailable lines in the record,
    // shows that the answer is not cached.
    adapter_.available = false;
    EXPECT_FALSE(service_.IsAvailable("game_finish_interstitial"));
    adapter_.available = true;
    EXPECT_TRUE(service_.IsAvailable("game_finish_interstitial"));
    const auto calls = adapter_.Calls();
    EXPECT_THAT(
        std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()),
        ElementsAre("game_finish_rewarded.load null",
                    "game_finish_rewarded.load proxy "
                    "com.norvale.ads.vanta.VantaTrackingPropertiesSupplier",
                    R"(  supplies {"placement":"garage"})", "top_banner.hide",
                    "game_finish_interstitial.isAvailable",
                    "game_finish_interstitial.isAvailable"));
}

TEST_F(AndroidBridgeTest, EventsFromAdapterThreadsReachTheMainThreadInArrivalOrder) {
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;
    keep_.push_back(service_.OnEvent("game_finish_rewarded").Subscribe([&](const AdSpaceEvent& e) {
        seen.push_back(std::string(ToString(e.GetType())));
        threads.push_back(std::this_thread::get_id());
    }));
    // The outcome is shared with the subscription by pointer, so the handler owns what it writes
    // to.
    auto outcome = std::make_shared<std::vector<bool>>();
    keep_.push_back(service_.Show("game_finish_rewarded", nullptr).Subscribe([outcome](bool v) {
        outcome->push_back(v);
    }));
    const auto callback = adapter_.eventCallbacks.at("game_finish_rewarded");
    // Joining the thread before the checks means all five events have been reported by then. An
    // empty list therefore proves that they wait for the main thread, not that they are late.
    std::thread([&] {
        for (const char* name : {"Show", "Impression", "Click", "Closed", "Completed"})
            ScriptedAdapter::Report(callback, name);
    }).join();
    EXPECT_TRUE(seen.empty());  // nothing before the main thread runs
    fixture_.Advance(0.1f);
    EXPECT_THAT(seen, ElementsAre("Show", "Impression", "Click", "Closed", "Completed"));
    for (const auto& thread : threads) EXPECT_EQ(thread, std::this_thread::get_id());
    // Five events give a single true: the show reports its outcome once.
    EXPECT_THAT(*outcome, ElementsAre(true));
}

// An unknown name makes the event's construction throw inside Invoke, before anything is sent to
// the channel. Names are case-sensitive, so "loaded" fails too. The exception reaches the caller
// on its own thread, and advancing the frame shows that nothing was queued.
TEST_F(AndroidBridgeTest, AnUnknownEventNameFailsBackToTheAdapterAndEmitsNothing) {
    int seen = 0;
    keep_.push_back(service_.OnEvent("top_banner").Subscribe([&](const AdSpaceEvent&) { ++seen; }));
    const auto callback = adapter_.eventCallbacks.at("top_banner");
    for (const char* name : {"loaded", "Unknown", ""}) {
        EXPECT_THROW(ScriptedAdapter::Report(callback, name), System::ArgumentException);
    }
    fixture_.Advance(0.1f);
    EXPECT_EQ(seen, 0);
}

// The proxies answer directly on the calling thread, with no frame advanced. The locals written by
// the thread are read only after join, so they need no lock.
TEST_F(AndroidBridgeTest, TrackingAndSuppliersAnswerOnTheAdaptersThreads) {
    std::string userId;
    std::string host;
    std::vector<std::string> tags;
    std::vector<std::string> errors;
    std::thread([&] {
        const auto track = [&](std::vector<std::string> keys, std::vector<std::string> values) {
            Callback(0)->Invoke("track",
                                std::vector<NativeValue>{std::string("rewarded_impression"),
                                                         std::move(keys), std::move(values)});
        };
        // Two keys with three values are accepted and the spare value is dropped. Two keys with
        // one value are refused: one error is logged and nothing is tracked, which is why a single
        // event is expected below.
        track({"network", "format"}, {"admob", "video", "extra"});
        errors = Norvale::Testing::ErrorsLoggedDuring([&] { track({"a", "b"}, {"1"}); });
        userId = std::get<std::string>(Callback(1)->Invoke("supply", {}));
        host = std::get<std::string>(Callback(2)->Invoke("supply", {}));
        tags = std::get<std::vector<std::string>>(Callback(3)->Invoke("supply", {}));
    }).join();
    // The adapter's properties come first, in their given order, followed by two that it did not
    // send. The user id appears there as a number, though the supplier proxy answers with text.
    EXPECT_THAT(
        tracker_->Events(),
        ElementsAre(std::pair<std::string, std::string>(
            "rewarded_impression",
            R"({"network":"admob","format":"video","ad_user_id":12345,"plugin_vanta_sdk":"3.4.0"})")));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(userId, "12345");
    // With the staging supplier, the second of the three host settings is the one used, with the
    // scheme put before it.
    EXPECT_EQ(host, "https://s");
    // The tags were given as "vip", "racer" but come back sorted, because they were held in a
    // std::set.
    EXPECT_THAT(tags, ElementsAre("racer", "vip"));
    // The method name is checked before the arguments, so an empty argument list does not hide the
    // unknown name.
    EXPECT_THROW(Callback(0)->Invoke("unknown", {}), Engine::NativeBridgeException);
}

// The second "a" throws while the properties are being collected, before the tracker is called, so
// not even the first pair is tracked.
TEST_F(AndroidBridgeTest, ADuplicateTrackedKeyFailsBackToTheAdapter) {
    EXPECT_THROW(
        Callback(0)->Invoke(
            "track", std::vector<NativeValue>{std::string("x"), std::vector<std::string>{"a", "a"},
                                              std::vector<std::string>{"1", "2"}}),
        System::DuplicateKeyException);
    EXPECT_TRUE(tracker_->Events().empty());
}

// Runs without the scripted adapter but with the player's class registered, so finding the
// activity works and the missing adapter is what fails. Providing a space fails the same way, with
// an exception rather than a null space.
TEST(AndroidBridgeMissingTest, WithoutTheAdapterInitializeFails) {
    Testing::AdsFixture fixture;
    const auto registry = std::make_shared<Host::NativeClassRegistry>();
    Host::RegisterPlayerClass(*registry);
    const Engine::ScopedNativeRuntime runtime(registry);
    AndroidAdSpaceProvider provider;
    EXPECT_THROW(provider.Initialize(AdsConfig()), Engine::NativeBridgeException);
    EXPECT_THROW(provider.Provide(AdSpaceConfig().SetType(AdSpaceType::BANNER)),
                 Engine::NativeBridgeException);
}

}  // namespace
}  // namespace Norvale::XAds::Scripts
