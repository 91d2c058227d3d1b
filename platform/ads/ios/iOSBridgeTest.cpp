/*
 * Tests the iOS advertising adapter from both ends. A function table that keeps a journal takes
 * the place of the native library: the tests call the provider and the spaces and compare the
 * journal, then call the captured function pointers as the native side would. The process-wide
 * slots are replaced for each bridge test, so that callbacks, events and suppliers start out
 * fresh. A separate test checks that the default table entries fail with the bridge's exception.
 */
#include "platform/ads/ios/iOSAdSpaceEventCallback.h"
#include "platform/ads/ios/iOSAdSpaceProvider.h"
#include "platform/ads/ios/iOSAdSpaces.h"
#include "platform/ads/ios/iOSNativeFunctions.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "testing/AdsTestSupport.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::XAds::Scripts {
namespace {

using testing::ElementsAre;

TEST(iOSNativeFunctionsTest, EveryDefaultEntryFailsWithTheMissingMethodError) {
    const auto missing = iOSNative::Missing();
    // Gives the exception's text, or "no failure" when the call returns, so one helper serves the
    // exact message check and the looser checks after it. An exception of another type is not
    // caught and fails the test.
    const auto fails = [](auto call) {
        try {
            call();
        } catch (const Engine::NativeBridgeException& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(fails([&] { missing.AdsLoad("space", nullptr); }),
              "No method \"AdsLoad\" in native class __Internal");
    EXPECT_NE(fails([&] { missing.AdsBannerInit("a", "dfp", "id", "top"); }), "no failure");
    EXPECT_NE(fails([&] { missing.AdsInterstitialInit("a", "dfp", "id"); }), "no failure");
    EXPECT_NE(fails([&] { missing.AdsRewardedVideoInit("a", "dfp", "id"); }), "no failure");
    EXPECT_NE(fails([&] { missing.AdsShow("a", nullptr); }), "no failure");
    EXPECT_NE(fails([&] { missing.AdsHide("a"); }), "no failure");
    EXPECT_NE(fails([&] { missing.AdsIsAvailable("a"); }), "no failure");
    EXPECT_NE(fails([&] { missing.AdsSpaceOnEvent("a", nullptr); }), "no failure");
    EXPECT_NE(fails([&] {
                  missing.AdsInitialize(false, "", "", "", "", "", "", "", "", "", "", "", nullptr,
                                        nullptr, nullptr, nullptr);
              }),
              "no failure");

    Testing::AdsFixture fixture;
    // Initialize fills this slot before its native call throws, so the slot is scoped to keep that
    // change inside the test.
    const System::ScopedInstall<iOSAdSpaceProvider::Callbacks> callbacks(
        iOSAdSpaceProvider::Slots(), nullptr);
    iOSAdSpaceProvider provider;
    // The failure must also come through the provider: neither Initialize nor a space's
    // constructor swallows it.
    EXPECT_THROW(provider.Initialize(AdsConfig()), Engine::NativeBridgeException);
    // The constructor throws at its native init call, before AttachEvents, so the base destructor
    // runs with no subscription to dispose.
    EXPECT_THROW(provider.Provide(AdSpaceConfig().SetType(AdSpaceType::REWARDED_VIDEO)),
                 Engine::NativeBridgeException);
}

// The iOS library as the tests script it: every call is journaled, callbacks kept.
class iOSBridgeTest : public testing::Test {
  protected:
    iOSBridgeTest() {
        // Starting from the entries that fail means a native function left unscripted would fail
        // the test that reaches it, instead of passing unnoticed.
        auto table = iOSNative::Missing();
        // Journals the first three identifiers and the last one, which shows that both ends of the
        // long positional list arrive in place. The seven texts between them are left unnamed and
        // out of the journal.
        table.AdsInitialize = [this](bool debug, const std::string& gameId,
                                     const std::string& appMonetId, const std::string& apsKey,
                                     const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string& raRewardedVideoPid,
                                     iOSNative::Tracker t, iOSNative::TextSupplier userId,
                                     iOSNative::TextSupplier host, iOSNative::TextSupplier tags) {
            journal.push_back("init " + std::string(debug ? "debug " : "") + gameId + " " +
                              appMonetId + " " + apsKey + " " + raRewardedVideoPid);
            // Kept so that the tests can call them later, in the role of the native library.
            tracker = t, userIdSupplier = userId, hostSupplier = host, tagsSupplier = tags;
            return true;
        };
        table.AdsBannerInit = [this](const std::string& name, const std::string& server,
                                     const std::string& id, const std::string& position) {
            journal.push_back("banner " + name + " " + server + " " + id + " " + position);
            return true;
        };
        // The two full-screen init functions share a signature, so the captured kind is what tells
        // them apart in the journal. Holding it as a bare pointer works because the callers pass
        // string literals.
        const auto fullScreen = [this](const char* kind) {
            return [this, kind](const std::string& name, const std::string& server,
                                const std::string& id) {
                journal.push_back(std::string(kind) + " " + name + " " + server + " " + id);
                return true;
            };
        };
        table.AdsInterstitialInit = fullScreen("interstitial");
        table.AdsRewardedVideoInit = fullScreen("rewarded");
        table.AdsLoad = [this](const std::string& name, iOSNative::TextSupplier properties) {
            // Asks for the properties at once, so the journal line shows what the supplier slot
            // held at the moment of the request.
            journal.push_back("load " + name + " " + properties());
        };
        table.AdsShow = [this](const std::string& name, iOSNative::TextSupplier properties) {
            journal.push_back("show " + name + " " + properties());
        };
        table.AdsHide = [this](const std::string& name) { journal.push_back("hide " + name); };
        table.AdsIsAvailable = [this](const std::string& name) {
            journal.push_back("available " + name);
            return true;
        };
        table.AdsSpaceOnEvent = [this](const std::string& name, iOSNative::EventNotifier notifier) {
            journal.push_back("events " + name);
            // The parameter hides the member of the same name, hence the explicit this.
            this->notifier = notifier;
        };
        // Installed only now that the entries are set, because the table is moved into the shared
        // copy here and later changes to the local one would not be seen.
        scope_ = std::make_unique<System::ScopedInstall<iOSNative::Functions>>(
            iOSNative::Table(), std::make_shared<iOSNative::Functions>(std::move(table)));
    }

    // The id is derived from the name, so "home" gives "home-id" and a journal line shows which
    // configuration reached the native side. The position is set for all types but appears only in
    // banner lines, as the full-screen init functions do not take one.
    std::shared_ptr<AdSpace> Space(const std::string& name, AdSpaceType type) {
        return provider_.Provide(AdSpaceConfig()
                                     .SetName(name)
                                     .SetType(type)
                                     .SetId(name + "-id")
                                     .SetServer(AdSpaceServer::APS_DFP)
                                     .SetPosition(AdSpacePosition::TOP));
    }

    Testing::AdsFixture fixture_;
    std::vector<std::string> journal;
    iOSNative::Tracker tracker = nullptr;
    iOSNative::TextSupplier userIdSupplier = nullptr;
    iOSNative::TextSupplier hostSupplier = nullptr;
    iOSNative::TextSupplier tagsSupplier = nullptr;
    iOSNative::EventNotifier notifier = nullptr;
    // Held by pointer because the table is ready only in the constructor's body. Declared after
    // the journal and the kept callbacks, it is destroyed before them, and the table's lambdas
    // write to those members.
    std::unique_ptr<System::ScopedInstall<iOSNative::Functions>> scope_;
    // Starts empty, so the callbacks have something to answer from only after a test's own
    // Initialize.
    System::ScopedInstall<iOSAdSpaceProvider::Callbacks> callbacks_{iOSAdSpaceProvider::Slots(),
                                                                    nullptr};
    // A fresh channel for each test: a replaying subject hands its past events to new subscribers,
    // so events of an earlier test would otherwise reach the spaces built here.
    System::ScopedInstall<Reactive::ReplaySubject<AdSpaceEvent>> channel_{
        iOSAdSpaceEventCallback::OnEventChannel(),
        std::make_shared<Reactive::ReplaySubject<AdSpaceEvent>>()};
    // Both supplier slots start empty, so a request without a supplier reports "{}" until a test
    // gives one.
    System::ScopedInstall<AdTrackingPropertiesSupplier> bannerProperties_{
        iOSEmbeddedSpace::AdTrackingPropertiesSupplier(), nullptr};
    System::ScopedInstall<AdTrackingPropertiesSupplier> fullScreenProperties_{
        iOSFullScreenSpace::AdTrackingPropertiesSupplier(), nullptr};
    iOSAdSpaceProvider provider_;
};

TEST_F(iOSBridgeTest, InitializeTakesTheIosOrderAndTheCallbacksAnswerFromTheConfiguration) {
    auto recording = std::make_shared<Testing::RecordingTracker>();
    AdsConfig config;
    config.SetIsDebug(true)
        .SetGameId("QMV")
        .SetAppMonetId("am")
        .SetApsKey("k")
        .SetRaRewardVideoPid("rrv")
        .SetTracker(recording)
        .SetUserIdSupplier(std::make_shared<Testing::ScriptedUserIdSupplier>("77"))
        .SetTagsSupplier(
            std::make_shared<Testing::FixedTags>(std::set<std::string>{"racer", "vip"}));
    provider_.Initialize(config);
    EXPECT_THAT(journal, ElementsAre("init debug QMV am k rrv"));
    EXPECT_EQ(userIdSupplier(), "77");
    // No host supplier was set on this configuration, so the answer comes from the one it gives by
    // itself.
    EXPECT_EQ(hostSupplier(), "https://platform.norvale.example");
    // The tags come in the sorted order of the std::set, whatever order they were listed in.
    EXPECT_EQ(tagsSupplier(), "racer|vip");

    // There are three keys but only two values, and the amount passed is 2: "beyond" must not be
    // read, as it has no value to go with it.
    const char* keys[] = {"network", "format", "beyond"};
    const char* values[] = {"admob", "video"};
    tracker("impression", keys, values, 2);
    tracker("empty", nullptr, nullptr, 0);
    // A negative amount is tracked like 0, with no properties, even though both arrays hold
    // entries.
    tracker("negative", keys, values, -3);
    // The first call promises one entry but has no key array; the second has the array but a null
    // key in it. Each logs one error and is not tracked.
    const auto errors = Norvale::Testing::ErrorsLoggedDuring([&] {
        tracker("unreadable", nullptr, values, 1);
        const char* nullKey[] = {nullptr};
        tracker("null key", nullKey, values, 1);
    });
    EXPECT_EQ(errors.size(), 2u);
    // Five events were sent and three are recorded; the two that could not be read leave no trace
    // here.
    EXPECT_THAT(recording->Events(),
                ElementsAre(std::pair<std::string, std::string>(
                                "impression", R"({"network":"admob","format":"video"})"),
                            std::pair<std::string, std::string>("empty", "{}"),
                            std::pair<std::string, std::string>("negative", "{}")));
}

TEST_F(iOSBridgeTest, SpacesRegisterThemselvesAndKeepTheLatestPropertiesPerClass) {
    const auto banner = Space("home", AdSpaceType::BANNER);
    // A different type from the interstitial below but the same class, so the two share one
    // supplier slot while the banner has its own.
    const auto rewarded = Space("prize", AdSpaceType::REWARDED_VIDEO);
    const auto interstitial = Space("break", AdSpaceType::INTERSTITIAL);
    banner->Load(std::make_shared<Testing::OnePropertySupplier>("placement", "shop"));
    banner->Show(nullptr);  // keeps the load's supplier
    banner->Load(nullptr);  // clears it
    rewarded->Show(std::make_shared<Testing::OnePropertySupplier>("placement", "shop"));
    // Clears the supplier that the rewarded space's Show put in the shared full-screen slot, so
    // this load reports "{}" instead of the shop placement.
    interstitial->Load(nullptr);
    EXPECT_TRUE(interstitial->IsAvailable());
    interstitial->Hide();
    // Each space's init line stands directly before its "events" line, which pins the order of
    // registering first and attaching events second.
    EXPECT_THAT(journal, ElementsAre("banner home aps_dfp home-id top", "events home",
                                     "rewarded prize aps_dfp prize-id", "events prize",
                                     "interstitial break aps_dfp break-id", "events break",
                                     R"(load home {"placement":"shop"})",
                                     R"(show home {"placement":"shop"})", "load home {}",
                                     R"(show prize {"placement":"shop"})", "load break {}",
                                     "available break", "hide break"));
}

TEST_F(iOSBridgeTest, EventsArriveAsTypeAndSpaceAndEachSpaceSeesItsOwn) {
    // Must be built before the first message is sent: notifier is set only when a space registers
    // for its events.
    const auto home = Space("home", AdSpaceType::BANNER);
    notifier("Loaded|prize");  // replayed into the prize space when it is built, unheard
    const auto prize = Space("prize", AdSpaceType::REWARDED_VIDEO);
    std::vector<std::string> homeEvents;
    std::vector<std::string> prizeEvents;
    auto a = home->OnEvent().Subscribe([&](const AdSpaceEvent& e) {
        homeEvents.push_back(std::string(ToString(e.GetType())) + "@" + e.GetSpace());
    });
    auto b = prize->OnEvent().Subscribe([&](const AdSpaceEvent& e) {
        prizeEvents.push_back(std::string(ToString(e.GetType())) + "@" + e.GetSpace());
    });
    const auto errors = Norvale::Testing::ErrorsLoggedDuring([&] {
        notifier("Show|home");
        notifier("Completed|prize");
        // This message has no separator, the next has a type name in the wrong case, and the last
        // is null and read as empty text. They make up the three logged errors, and none reaches a
        // space.
        notifier("Completed");
        notifier("completed|prize");
        notifier(nullptr);
    });
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_THAT(homeEvents, ElementsAre("Show@home"));
    EXPECT_THAT(prizeEvents, ElementsAre("Completed@prize"));
    // The subscribers refer to the local vectors, so the subscriptions end before those go out of
    // scope.
    a->Dispose();
    b->Dispose();
}

}  // namespace
}  // namespace Norvale::XAds::Scripts
