/*
 * Runs the ads service against a scripted library, with recorders for music and metrics and with
 * the counters stored in an SQLite file in a temporary directory. The fixture swaps the scripted
 * library into the process slots and registers what the service and its module resolve. A test
 * first sets stored counts, readiness and outcome, then makes the service, subscribes to a show
 * and compares the music calls, the loads, the stored counts and the logged names. Time moves only
 * when a test calls Advance, which also lets work queued for the main thread run.
 */
#include "app/di/DependencyManager.h"
#include "app/features/audio/AudioChannels.h"
#include "app/features/audio/MusicPlayer.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform/ads/service/XAdsService.h"
#include "platform_if/prefs/Preferences.h"
#include "progression/ads/AdSpaces.h"
#include "progression/ads/AdsModule.h"
#include "progression/ads/ZadirIvaService.h"
#include "testing/AdsTestSupport.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ScriptedAdsService.h"
#include "testing/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Features::Ads {
namespace {

using Application::DependencyManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using XAds::Scripts::Testing::ScriptedAdsService;
using XAds::Scripts::Testing::ShowOutcome;

// The music channel: what the player asked of it, in order.
class RecordingMusic final : public Audio::MusicController {
  public:
    void Initialize(const Norvale::Audio::Controllers::AudioControllerSettings&,
                    std::shared_ptr<Norvale::Audio::AudioClipLoaders::IAudioClipLoaderService>,
                    std::shared_ptr<Norvale::Audio::Repositories::IAudioClipsRepository>) override {
    }
    Functional::Maybe::Maybe<std::shared_ptr<Sound::AudioSource>> Play(
        const Norvale::Audio::AudioClips::AudioClipRequest&) override {
        // The call is recorded, but the player gets no audio source from this controller.
        Calls.push_back("Play");
        return Functional::Maybe::Nothing;
    }
    void Pause() override { Calls.push_back("Pause"); }
    void Resume() override { Calls.push_back("Resume"); }
    // These three leave no trace, so a comparison of Calls speaks only of play, pause and resume.
    void Mute() override {}
    void UnMute() override {}
    void Stop() override {}

    std::vector<std::string> Calls;
};

// Members are built in declaration order and destroyed in reverse, and the order matters: the
// directory outlives the preferences file in it, and library_ exists before installed_ puts it in
// its slot.
class AdsAdapterTest : public ::testing::Test {
  protected:
    AdsAdapterTest() {
        // Metrics, account and music are registered as instances so that the tests keep handles on
        // the very objects the service uses; storage is registered by type and resolved when
        // needed.
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics_);
        DependencyManager::RegisterInstance<Application::UserIdProvider>(account_);
        DependencyManager::Register<Application::LocalStorage, Application::VantaLocalStorage>();
        DependencyManager::RegisterInstance<Audio::MusicController>(music_);
        auto player =
            ads_.Host().World().CreateObject("MusicPlayer")->AddComponent<Shared::MusicPlayer>();
        player->dashboardMusic = std::make_shared<Sound::AudioClip>("theme", 60.0f, 44100, 2);
        player->PlayDashboardMusic();
        // Whatever starting the theme recorded is dropped, so the tests see only the calls that a
        // show causes.
        music_->Calls.clear();
    }

    // The constructor reads the stored counters once, so a test that needs earlier counts must
    // store them before calling this. The configuration comes from the default AdsConfigFactory.
    std::shared_ptr<ZadirIvaService> MakeService() {
        return std::make_shared<ZadirIvaService>(
            metrics_, DependencyManager::Resolve<Application::LocalStorage>());
    }
    std::vector<std::string> Loads() const {
        std::vector<std::string> loads;
        // The scripted library logs one string per call. "Load dashboard_banner" loses its first 5
        // characters and gives "dashboard_banner"; shows and hides are skipped.
        for (const auto& call : library_->Calls()) {
            if (call.starts_with("Load ")) loads.push_back(call.substr(5));
        }
        return loads;
    }
    // One interstitial request seen through, as the round reward's continue button makes it.
    void ShowInterstitial(InterstitialService& service) {
        // Unless the library holds its shows, the stream ends within Subscribe, so the counter is
        // already stored when this returns.
        service.ShowIfAvailable(InterstitialSpace::GameFinish).Subscribe([](Reactive::Unit) {});
    }

    Norvale::Testing::TemporaryDirectory directory_{"ads"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "p.db")};
    Application::ScopedDependencyRegistry registry_;
    XAds::Scripts::Testing::AdsFixture ads_;
    std::shared_ptr<ScriptedAdsService> library_ = std::make_shared<ScriptedAdsService>();
    System::ScopedInstall<XAds::Scripts::AdsService> installed_{
        XAds::Scripts::XAdsService::Instance(), library_};
    // The service's constructor installs into this slot, so its content is kept for the length of
    // a test and one test's library does not count as initialised in the next.
    System::ScopedInstall<XAds::Scripts::AdsService> initialized_{
        ZadirIvaService::InitializedLibrary()};
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Testing::StoredAccount> account_ = std::make_shared<Testing::StoredAccount>();
    std::shared_ptr<RecordingMusic> music_ = std::make_shared<RecordingMusic>();
};

// Both services get the same library pointer; the second finds it in the slot and does not
// initialise it again.
TEST_F(AdsAdapterTest, TheLibraryIsInitialisedOncePerProcessWithTheGamesConfiguration) {
    const auto first = MakeService();
    const auto second = MakeService();
    EXPECT_EQ(library_->Initializations(), 1);
    const auto config = library_->Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetGameId(), "QMV");
    EXPECT_NE(std::dynamic_pointer_cast<MetricsServiceTracker>(config->GetTracker()), nullptr);
}

TEST_F(AdsAdapterTest, TheModuleRegistersOneServiceAndPreloadsEverySpaceThreeSecondsLater) {
    AdsModule().Initialize();
    const auto banner = DependencyManager::Resolve<BannerService>();
    // Each interface pointer refers to its own base part of the object, so all are cast back to
    // the full class before they are compared.
    EXPECT_EQ(std::dynamic_pointer_cast<ZadirIvaService>(banner),
              std::dynamic_pointer_cast<ZadirIvaService>(
                  DependencyManager::Resolve<InterstitialService>()));
    EXPECT_EQ(std::dynamic_pointer_cast<ZadirIvaService>(banner),
              std::dynamic_pointer_cast<ZadirIvaService>(
                  DependencyManager::Resolve<RewardedAdService>()));
    // 2.9 s stops just short of the 3 s delay, and the next 0.1 s reaches it.
    ads_.Advance(2.9f);
    EXPECT_THAT(Loads(), IsEmpty());
    ads_.Advance(0.1f);
    EXPECT_THAT(Loads(), ElementsAre("dashboard_banner", "game_finish_interstitial",
                                     "game_finish_rewarded", "recharge_lives_rewarded"));
    // Ten more seconds show that the preload does not repeat: there are still 4 loads.
    ads_.Advance(10.0f);
    EXPECT_EQ(Loads().size(), 4u);
}

TEST_F(AdsAdapterTest, TheBannerIsShownAndHiddenThroughTheLibrary) {
    const auto service = MakeService();
    library_->SetReady(BannerSpace::Dashboard, true);
    BannerService& banner = *service;
    banner.Show(BannerSpace::Dashboard);
    banner.Hide(BannerSpace::Dashboard);
    // The list is exact, so it also shows that a banner has no after-show step: no load follows
    // it.
    EXPECT_THAT(library_->Calls(), ElementsAre("Show dashboard_banner", "Shown dashboard_banner",
                                               "Hide dashboard_banner"));
    EXPECT_TRUE(service->IsAvailable(BannerSpace::Dashboard));
    // This space was never made ready, so the answer depends on the space asked for.
    EXPECT_FALSE(service->IsAvailable(RewardedSpace::RechargeLives));
}

// The music pauses when the show is asked for and resumes when the show's stream ends; the
// space then loads again, whatever the outcome.
TEST_F(AdsAdapterTest, ARewardedVideoReportsItsOutcomeAndEveryEndResumesReloadsAndCounts) {
    const auto service = MakeService();
    RewardedAdService& rewarded = *service;
    struct Case {
        bool ready;
        ShowOutcome outcome;
        bool watched;
    };
    // Only a ready ad shown to its end counts as watched. In the last case the scripted outcome is
    // Completed, yet the result is false because no ad was ready.
    const std::vector<Case> cases = {{true, ShowOutcome::Completed, true},
                                     {true, ShowOutcome::Canceled, false},
                                     {true, ShowOutcome::FailedShow, false},
                                     {false, ShowOutcome::Completed, false}};
    // The cases share one service, so the stored count climbs from 1 to 4 across them.
    int count = 0;
    for (const auto& [ready, outcome, watched] : cases) {
        library_->SetReady(RewardedSpace::GameFinish, ready);
        library_->SetOutcome(outcome);
        music_->Calls.clear();
        const auto stream = rewarded.ShowIfAvailable(RewardedSpace::GameFinish);
        // Nothing has subscribed yet, so this pause comes from the request itself.
        EXPECT_THAT(music_->Calls, ElementsAre("Pause"));
        std::vector<std::string> seen;
        // The error handler records nothing. A failed show has to arrive as false and a
        // completion; as an error it would leave "done" out of the list.
        stream.Subscribe([&](bool value) { seen.push_back(value ? "true" : "false"); },
                         [](std::exception_ptr) {}, [&] { seen.push_back("done"); });
        EXPECT_THAT(seen, ElementsAre(watched ? "true" : "false", "done"));
        EXPECT_THAT(music_->Calls, ElementsAre("Pause", "Resume"));
        EXPECT_EQ(Loads().back(), "game_finish_rewarded");
        EXPECT_EQ(Engine::Preferences::GetInt("total_rewarded_video_shown", -1), ++count);
    }
    // Four shows ended, but only the first found the counter at 0.
    EXPECT_THAT(metrics_->Names(), ElementsAre("ua_video_reward_1"));
    EXPECT_EQ(Loads().size(), cases.size());
}

TEST_F(AdsAdapterTest, DisposingAShowThatHasNotEndedRunsTheAfterShowStepOnce) {
    const auto service = MakeService();
    library_->SetReady(InterstitialSpace::GameFinish, true);
    // A held show stays open, which lets the disposal below come before its end.
    library_->HoldShows(true);
    InterstitialService& interstitial = *service;
    const auto subscription =
        interstitial.ShowIfAvailable(InterstitialSpace::GameFinish).Subscribe([](auto) {});
    EXPECT_THAT(music_->Calls, ElementsAre("Pause"));
    EXPECT_THAT(Loads(), IsEmpty());
    // Disposal runs the after-show step, and ending the held show afterwards must not run it
    // again. A second run would add another "Resume", another load and a count of 2.
    subscription->Dispose();
    library_->EndHeldShows();
    EXPECT_THAT(music_->Calls, ElementsAre("Pause", "Resume"));
    EXPECT_THAT(Loads(), ElementsAre("game_finish_interstitial"));
    EXPECT_EQ(Engine::Preferences::GetInt("total_interstitial_shown", 0), 1);
}

TEST_F(AdsAdapterTest, AnInterstitialYieldsOneUnitWhetherOrNotAnAdWasReady) {
    const auto service = MakeService();
    InterstitialService& interstitial = *service;
    // Without an ad the stream still yields its unit and completes, so a caller waiting on it can
    // go on. Both passes count, hence the 2 at the end.
    for (const bool ready : {false, true}) {
        library_->SetReady(InterstitialSpace::GameFinish, ready);
        int units = 0;
        bool done = false;
        interstitial.ShowIfAvailable(InterstitialSpace::GameFinish)
            .Subscribe([&](Reactive::Unit) { ++units; }, [](std::exception_ptr) {},
                       [&] { done = true; });
        EXPECT_EQ(units, 1) << ready;
        EXPECT_TRUE(done) << ready;
    }
    EXPECT_EQ(Engine::Preferences::GetInt("total_interstitial_shown", 0), 2);
}

TEST_F(AdsAdapterTest, TheInterstitialMilestonesOnTheFirstTenthAndTwentiethOnly) {
    const auto service = MakeService();
    std::vector<std::string> milestones;
    // 21 shows go one past the last milestone. Names added during a pass start at index `before`,
    // and each is tagged with its pass, as in "10 ua_interstitial_10".
    for (int shown = 1; shown <= 21; ++shown) {
        const auto before = metrics_->Names().size();
        ShowInterstitial(*service);
        const auto names = metrics_->Names();
        for (auto i = before; i < names.size(); ++i) {
            milestones.push_back(std::to_string(shown) + " " + names[i]);
        }
        // An assertion rather than an expectation, because each later pass builds on this count.
        ASSERT_EQ(Engine::Preferences::GetInt("total_interstitial_shown", 0), shown);
    }
    EXPECT_THAT(milestones, ElementsAre("1 ua_interstitial_1", "10 ua_interstitial_10",
                                        "20 ua_interstitial_20"));
}

TEST_F(AdsAdapterTest, TheCountersGoOnFromWhatAnEarlierRunStored) {
    // With 9 stored, the next interstitial is the tenth and logs its milestone. With 1 stored, the
    // rewarded video is the second and logs nothing.
    Engine::Preferences::SetInt("total_interstitial_shown", 9);
    Engine::Preferences::SetInt("total_rewarded_video_shown", 1);
    const auto service = MakeService();
    ShowInterstitial(*service);
    RewardedAdService& rewarded = *service;
    rewarded.ShowIfAvailable(RewardedSpace::RechargeLives).Subscribe([](bool) {});
    EXPECT_THAT(metrics_->Names(), ElementsAre("ua_interstitial_10"));
    EXPECT_EQ(Engine::Preferences::GetInt("total_interstitial_shown", 0), 10);
    EXPECT_EQ(Engine::Preferences::GetInt("total_rewarded_video_shown", 0), 2);
    EXPECT_EQ(Loads().back(), "recharge_lives_rewarded");
}

// The library's own events come from an adapter thread; they are logged on the main thread,
// every one for a sampled player (429), the impressions only for an unsampled one (467).
TEST_F(AdsAdapterTest, LibraryEventsFromAnAdapterThreadReachAnalyticsOnTheMainThread) {
    for (const std::int64_t id : {429, 467}) {
        account_->id = id;
        // Emptying the slot makes the next service initialise the library again, now with the
        // current player id in place.
        System::ScopedInstall<XAds::Scripts::AdsService> again{
            ZadirIvaService::InitializedLibrary(), nullptr};
        const auto service = MakeService();
        const auto logged = metrics_->Names().size();
        std::thread adapter([this] {
            for (const char* name : {"ad_loaded", "rewarded_impression"}) {
                XAds::Scripts::AdProperties properties;
                properties.Add("space", Json::JsonTree("game_finish_rewarded"));
                library_->FireTrack(name, std::move(properties));
            }
        });
        adapter.join();
        // The join guarantees that both events have fired, yet neither is logged: they wait until
        // Advance runs the main thread's work.
        EXPECT_EQ(metrics_->Names().size(), logged);
        ads_.Advance(0.1f);
    }
    // The recorder spans both passes: the first two lines come from player 429, the last from 467.
    EXPECT_THAT(metrics_->Lines(), ElementsAre("ad_loaded space=game_finish_rewarded",
                                               "rewarded_impression space=game_finish_rewarded",
                                               "rewarded_impression space=game_finish_rewarded"));
}

}  // namespace
}  // namespace Norvale::Features::Ads
