// The game's missions over the real platform library and the local test back-end: the mission
// asked for by claim count, its mapping, won races, the claim and its refusals.

#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "economy/inventory/Core/Actions/DepositLocalCoins.h"
#include "economy/inventory/Core/Services/UserInventoryService.h"
#include "economy/inventory/Infrastructure/VantaLocalInventoryRepository.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform/missions/MissionErrors.h"
#include "platform/missions/PlatformServicesExtensions.h"
#include "progression/metrics/EventTaggerMetrics.h"
#include "progression/missions/Core/Actions/MissionActions.h"
#include "progression/missions/Infrastructure/MissionsEventHandler.h"
#include "progression/missions/Infrastructure/PlatformMissionsService.h"
#include "progression/missions/Infrastructure/VantaMissionRepository.h"
#include "progression/missions/MissionsModule.h"
#include "testing/AnalyticsSdkRecordings.h"
#include "testing/AppsFlyerRecording.h"
#include "testing/CrashReportingRecording.h"
#include "testing/InventoryTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/MissionsGameTestSupport.h"
#include "testing/MissionsTestSupport.h"
#include "testing/NetworkTestHost.h"
#include "testing/RankingTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ScriptedRoute.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvale::Features::Missions {
namespace {

using Application::DependencyManager;
using Core::Domain::MissionStatus;
using Core::Domain::MissionSummary;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Norvale::Testing::Missions::Describe;
using Norvale::Testing::Missions::Is;
using Norvale::Testing::Missions::MissionJson;
using Norvale::Testing::Missions::Observe;
using Norvale::Testing::Missions::Outcome;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The signed-in player's id. It also appears in the back-end's control path and in the stored key
// "user42/MissionClaimCount", so changing it means changing that key in the claim test.
constexpr std::int64_t Player = 42;

// The analytics services as the metrics service sends to them, recorded.
struct AnalyticsServices {
    Norvale::Testing::AmplitudeRecording amplitude;
    Norvale::Testing::BrazeRecording braze;
    Norvale::Testing::AppsFlyerRecording appsFlyer;
    Norvale::Testing::FirebaseAnalyticsRecording firebase;
    Norvale::Testing::CrashReportingRecording crashes;
    System::ScopedInstall<Firebase::FirebaseInitialization::State> keepFirebase{
        Firebase::FirebaseInitialization::Slot()};
};

// Runs the module as the game does, with its own registrations, over a platform record that points
// at the local back-end. Tests act through the resolved actions and then check the route's
// journal, the coins, the claim count and the metrics.
class MissionsTest : public ::testing::Test {
  protected:
    // With `realMetrics`, events go through the game's metrics service to recorded analytics
    // services; otherwise to a recording metrics service.
    explicit MissionsTest(bool realMetrics = false) {
        // The slot is reached through a static function and so outlives a single test. It is reset
        // before anything here can use it.
        Platform::Missions::PlatformServicesExtensions::Slot().ResetForTests();
        account_->Set(Application::UserDetails(Application::UserId(Player), "Racer",
                                               ToMaybe(std::string("r@guest")), "sid=1"));
        DependencyManager::RegisterInstance<Application::UserIdProvider>(account_);
        DependencyManager::RegisterInstance<Application::ApplicationEventBus>(bus_);
        DependencyManager::RegisterInstance<Application::UserLocalStorage>(userStorage_);
        // The base address holds this route's world, the same one NextMissions puts in its control
        // path, so the settings and the game's requests meet on the back-end. "QMV" has to match
        // that path too.
        DependencyManager::RegisterInstance<Platform::PlatformServices>(
            Platform::PlatformServices::With(host_.Backend().Url("/pf/" + route_.World()), "QMV",
                                             Web::Client::ReactiveWebClient::Create()));
        // Device time is one hour ahead of the server's: a start of 10:00 from the server is
        // expected as 11:00 in the mapping test.
        DependencyManager::RegisterInstance<Application::ClockSynchronization>(
            std::make_shared<Testing::OffsetClockSynchronization>(System::TimeSpan::FromHours(1)));
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureCheck>(features_);
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(coins_);
        // Exactly one metrics service is registered. With the real one, metrics_ receives nothing,
        // so tests of that kind read analytics_ instead.
        if (realMetrics) {
            analytics_.emplace();
            DependencyManager::RegisterInstance<Metrics::MetricsService>(RealMetrics());
        } else {
            DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics_);
        }
        // IncreaseMissionProgress checks this feature, so without it WinRace would report no race
        // to the back-end.
        features_->enabled.insert(FeatureChecker::Domain::Feature::Missions);
        // Initialize resolves the event handler at once, so it has to come after the registrations
        // above.
        MissionsModule().Initialize();
        // Notes the balance and the claim count at the moment of the event. A line such as "400
        // coins, 1 claimed" therefore proves that paying and counting came before the
        // announcement, and the number of lines tells how often it was announced.
        claimed_ = bus_->Get(Application::MissionClaimedEvent::Topic)
                       .Subscribe([this](const Reactive::Unit&) {
                           seenAtClaim_.push_back(std::to_string(coins_->Execute()) + " coins, " +
                                                  std::to_string(Repository()->GetClaimCount()) +
                                                  " claimed");
                       });
    }
    ~MissionsTest() override {
        // The subscription's callback captures this fixture, so it ends before the members go. The
        // check after it applies to each test of the fixture: an error that nobody handled fails
        // the test here.
        claimed_->Dispose();
        EXPECT_THAT(host_.UnhandledErrors(), IsEmpty());
    }

    std::shared_ptr<Metrics::MetricsService> RealMetrics() {
        // Reads as empty and drops what is written, so the inventory given to the metrics service
        // has no stored local items. The coin balance comes from coins_ instead.
        struct NoLocalItems final : Inventory::Core::Services::LocalInventoryRepository {
            Inventory::Core::Domain::InventoryItems Get() override { return {}; }
            void Set(const Inventory::Core::Domain::InventoryItems&) override {}
        };
        const auto inventory = std::make_shared<Inventory::Core::Services::UserInventoryService>(
            std::make_shared<Inventory::Testing::ScriptedInventoryGateway>(),
            std::make_shared<NoLocalItems>(), bus_);
        return std::make_shared<Metrics::EventTaggerMetrics>(
            account_, storage_, std::make_shared<Inventory::Core::Actions::GetInventory>(inventory),
            coins_);
    }

    template <class T>
    std::shared_ptr<Outcome<T>> Run(const Reactive::Observable<T>& stream) {
        // Subscribes, then runs the host until the stream completes or fails. A failed stream
        // counts as ended and is no test failure here: the caller reads values, completed or error
        // from the outcome. If the wait itself fails, the expectation is recorded and the outcome
        // is still returned as it stands.
        Reactive::DisposablePtr subscription;
        auto outcome = Observe(stream, subscription);
        EXPECT_TRUE(host_.RunUntil([&] { return outcome->Ended(); }));
        subscription->Dispose();
        return outcome;
    }
    MissionSummary Mission() {
        const auto outcome =
            Run(DependencyManager::Resolve<Core::Actions::GetMissionStatus>()->Execute());
        // Throws because a fatal assertion cannot be used in a function that returns a value. The
        // exception ends the test with the stream's error as its text.
        if (outcome->values.size() != 1u) throw std::runtime_error(Describe(outcome->error));
        return outcome->values[0];
    }
    // Reports a won race through the action itself, without a GameEndedEvent; the path from the
    // event is tested with MissionsEventHandlerTest below. A failed assertion here returns from
    // this helper only, and the calling test goes on.
    void WinRace() {
        const auto sent =
            Run(DependencyManager::Resolve<Core::Actions::IncreaseMissionProgress>()->Execute());
        ASSERT_TRUE(sent->completed) << Describe(sent->error);
    }
    // Returns refusals as well as successes, so a test that needs the claim to succeed must check
    // the outcome itself.
    std::shared_ptr<Outcome<Reactive::Unit>> Claim(const MissionSummary& mission) {
        return Run(
            DependencyManager::Resolve<Core::Actions::ClaimMissionReward>()->Execute(mission));
    }
    // How the player's next missions are made on the back-end.
    void NextMissions(const nlohmann::json& settings) {
        // Sends the settings as JSON to the control address for this world and player, and waits
        // for the answer. The tests call it before their first Mission(), whose request is the one
        // that obtains a mission made this way. The keys used here are "quantity", the wins
        // needed, and "startsInMs", the delay before the start.
        Engine::HttpRequestOptions options;
        options.method = "POST";
        options.url = host_.Backend().Url("/control/" + route_.World() + "/missions/QMV/" +
                                          std::to_string(Player));
        options.body = settings.dump();
        const auto request = host_.Client().Create(options);
        request->Start();
        ASSERT_TRUE(host_.RunUntil([&] { return request->IsDone(); }));
        ASSERT_EQ(request->ResponseCode(), 200);
    }
    std::shared_ptr<Core::Repositories::MissionRepository> Repository() {
        return DependencyManager::Resolve<Core::Repositories::MissionRepository>();
    }
    // Gives one "METHOD body" line for each journal entry, in order. The space is added even when
    // the body is empty, which is why a claim reads as "PUT " in the expectations.
    std::vector<std::string> Bodies() {
        std::vector<std::string> bodies;
        for (const auto& entry : route_.Journal()) {
            bodies.push_back(entry["method"].get<std::string>() + " " +
                             entry["body"].get<std::string>());
        }
        return bodies;
    }

    // Members are destroyed in reverse order, so these two guards on static slots, declared first,
    // outlast the host, the registry and the services below. Keep them at the top.
    System::ScopedInstall<Platform::PlatformServices> keepRecord_{
        Platform::PlatformServices::Slot()};
    System::ScopedInstall<Platform::Missions::MissionsService> keepMissions_{
        Platform::Missions::PlatformServicesExtensions::Slot()};
    // Declared before the preferences because their database file lies inside this directory: it
    // must exist before the file is opened and remain until the preferences are gone.
    Norvale::Testing::TemporaryDirectory directory_{"missions"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "preferences.db")};
    // Declared ahead of the services so that it is in place when the constructor registers them.
    Application::ScopedDependencyRegistry registry_;
    Norvale::Testing::NetworkTestHost host_;
    Norvale::Testing::ScriptedRoute route_{host_, "missions"};
    std::shared_ptr<Norvale::Testing::MemoryUserDetailsRepository> account_ =
        std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    std::shared_ptr<Application::VantaLocalStorage> storage_ =
        std::make_shared<Application::VantaLocalStorage>();
    // Keeps values per player on top of storage_: with the account set to 42, the claim count is
    // found in storage_ under "user42/". Both arguments must be declared above it.
    std::shared_ptr<Application::VantaUserLocalStorage> userStorage_ =
        std::make_shared<Application::VantaUserLocalStorage>(storage_, account_);
    std::shared_ptr<Application::VantaApplicationEventBus> bus_ =
        std::make_shared<Application::VantaApplicationEventBus>();
    // The real local coin action, registered as DepositCoins. Called without arguments, Execute
    // gives the balance, which the tests find at 100 before a claim has paid. It is built from
    // userStorage_, account_ and bus_, so it stays below them.
    std::shared_ptr<Inventory::Core::Actions::DepositLocalCoins> coins_ =
        std::make_shared<Inventory::Core::Actions::DepositLocalCoins>(
            std::make_shared<Inventory::Infrastructure::VantaLocalInventoryRepository>(userStorage_,
                                                                                       account_),
            std::make_shared<Testing::NoInventoryRefresh>(), bus_);
    std::shared_ptr<Ranking::Testing::ScriptedFeatures> features_ =
        std::make_shared<Ranking::Testing::ScriptedFeatures>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    // Filled only when the fixture is built with real metrics; other tests must not dereference
    // it.
    std::optional<AnalyticsServices> analytics_;
    Reactive::DisposablePtr claimed_;
    std::vector<std::string> seenAtClaim_;
};

// Follows one mission from opening to claim and on to the next. The claim count is 0 for the first
// three requests, giving the tag "intro_mission", and 1 for the last, giving "mission".
TEST_F(MissionsTest, OneMissionIsAskedForWithTheIntroTagUntilTheFirstClaimThenTheMissionTag) {
    const auto first = Mission();
    EXPECT_EQ(first.MissionStatus(), MissionStatus::Active);
    EXPECT_EQ(first.CurrentProgress(), 0);
    // The task's quantity, whatever the definition's rewards say: 300 coins and one booster.
    EXPECT_EQ(first.TotalProgress(), 3);
    EXPECT_EQ(first.CoinsReward(), 300);
    EXPECT_EQ(first.BoostersReward(), 1);
    EXPECT_EQ(Mission(), first);  // the same mission while it is open

    for (int race = 0; race < 3; ++race) WinRace();
    const auto completed = Mission();
    // The id is compared because the mission is fetched anew: the wins must have moved the same
    // mission from 0 to 3, not opened another.
    EXPECT_EQ(completed.MissionId(), first.MissionId());
    EXPECT_EQ(completed.MissionStatus(), MissionStatus::Completed);
    EXPECT_EQ(completed.CurrentProgress(), 3);
    ASSERT_TRUE(Claim(completed)->completed);

    const auto next = Mission();
    EXPECT_NE(next.MissionId(), first.MissionId());
    EXPECT_EQ(next.MissionStatus(), MissionStatus::Active);
    const auto asked = R"(POST {"quantity":1,"tags":["intro_mission"],"strictTag":false})";
    const auto won = R"(PUT {"eventId":"race_won","parameters":{}})";
    // The whole exchange in order: two requests for the open mission, three won races, the request
    // that finds it completed, the claim with its empty body, and the request made after the
    // claim. A call that sent something extra would break this list.
    EXPECT_THAT(Bodies(),
                ElementsAre(asked, asked, won, won, won, asked, "PUT ",
                            R"(POST {"quantity":1,"tags":["mission"],"strictTag":false})"));
}

TEST_F(MissionsTest, AClaimPaysThreeHundredCoinsCountsLogsAndThenAnnouncesIt) {
    // With a quantity of 1, a single won race completes the mission.
    NextMissions({{"quantity", 1}});
    // The result is dropped; the call is made so that the player has a mission open before the
    // race is won.
    Mission();
    WinRace();
    const auto mission = Mission();
    ASSERT_EQ(mission.MissionStatus(), MissionStatus::Completed);

    const auto claim = Claim(mission);
    ASSERT_EQ(claim->values.size(), 1u) << Describe(claim->error);
    // The starting 100 coins plus the reward of 300.
    EXPECT_EQ(coins_->Execute(), 400);
    EXPECT_EQ(Repository()->GetClaimCount(), 1);
    // Reads the same count from the raw storage, which fixes the key and its player prefix.
    // Renaming the key would lose the counts players already have, and this line would show it.
    EXPECT_EQ(storage_->GetInt("user42/MissionClaimCount", 0), 1);
    EXPECT_THAT(metrics_->Lines(),
                ElementsAre("ecn_coins_earned amount=300 source=mission",
                            "ecn_booster_earned amount=1 source=mission", "mis_collect"));
    // One line means one announcement, made when the balance had already gone from 100 to 400 and
    // the count from 0 to 1. A listener that asks for the next mission on this event therefore
    // gets the tag for the new count.
    EXPECT_THAT(seenAtClaim_, ElementsAre("400 coins, 1 claimed"));
}

TEST_F(MissionsTest, ARefusedClaimPaysCountsAndLogsNothing) {
    const auto open = Mission();
    // The mission stands at 0 of 3, so the claim is refused as not completed.
    const auto early = Claim(open);
    EXPECT_TRUE(Is<Platform::Missions::Domain::MissionNotCompletedException>(early->error))
        << Describe(early->error);

    // The id travels as one path segment, so an id with a slash is simply unknown.
    for (const std::string& id :
         std::vector<std::string>{"mission-404", "../" + open.MissionId() + "/claim"}) {
        // The summary is made by hand as completed, 3 of 3, so the refusal can only be about the
        // id and not about the progress it shows.
        const auto unknown =
            Claim(MissionSummary(id, MissionStatus::Completed, open.StartDate(), 3, 3));
        EXPECT_TRUE(Is<Platform::Missions::Domain::MissionNotFoundException>(unknown->error))
            << id << ": " << Describe(unknown->error);
    }
    // After three refused claims the balance is still the starting 100, and neither the count, the
    // metrics nor the event has moved: the effects of a claim wait for the platform to accept it.
    EXPECT_EQ(coins_->Execute(), 100);
    EXPECT_EQ(Repository()->GetClaimCount(), 0);
    EXPECT_THAT(metrics_->Names(), IsEmpty());
    EXPECT_THAT(seenAtClaim_, IsEmpty());
    EXPECT_EQ(Mission().MissionStatus(), MissionStatus::Active);
}

// TEST_F builds its fixture without arguments, so choosing the real metrics service takes a class
// of its own.
class MissionsWithAnalyticsTest : public MissionsTest {
  protected:
    MissionsWithAnalyticsTest() : MissionsTest(true) {}
};

TEST_F(MissionsWithAnalyticsTest, AFailingAnalyticsServiceStillCountsTheClaimAndAnnouncesIt) {
    NextMissions({{"quantity", 1}});
    Mission();
    WinRace();
    const auto mission = Mission();
    // Set only after the mission is completed, so that the failure meets what the claim logs and
    // not the steps that prepare it.
    analytics_->amplitude.Sdk().FailWith("LogEvent",
                                         std::make_exception_ptr(std::runtime_error("offline")));

    std::shared_ptr<Outcome<Reactive::Unit>> claim;
    // The outcome is kept in a variable outside the lambda because the helper hands back the
    // logged errors, not what the lambda produced.
    const auto errors = Norvale::Testing::ErrorsLoggedDuring([&] { claim = Claim(mission); });
    ASSERT_EQ(claim->values.size(), 1u) << Describe(claim->error);
    // The failure shows up in the log while the claim still gives its value, so it was caught on
    // the way and did not end the claim's stream.
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("offline")));
    EXPECT_THAT(seenAtClaim_, ElementsAre("400 coins, 1 claimed"));
    // The other services still hear of it.
    std::vector<std::string> braze;
    for (const auto& call : analytics_->braze.Calls("LogCustomEvent")) {
        // The event's name is the first recorded argument. Arguments are variants, so std::get
        // throws if that one is not a string.
        braze.push_back(std::get<std::string>(call.Arguments[0]));
    }
    EXPECT_THAT(braze, ::testing::Contains("mis_collect"));
}

TEST_F(MissionsTest, AMissionThatStartsLaterWaitsAndItsStartIsInDeviceTime) {
    NextMissions({{"startsInMs", 3'600'000}, {"quantity", 5}});
    // Taken before the request, so the time the request needs adds to the measured distance. The
    // minute allowed on either side below absorbs it.
    const auto before = System::DateTime::FromTimePoint(std::chrono::system_clock::now());
    const auto mission = Mission();
    EXPECT_EQ(mission.MissionStatus(), MissionStatus::Waiting);
    EXPECT_EQ(mission.TotalProgress(), 5);
    // One hour ahead on the server, which runs one hour behind the device.
    const auto ahead = mission.StartDate() - before;
    EXPECT_GE(ahead, System::TimeSpan::FromHours(2) - System::TimeSpan::FromMinutes(1));
    EXPECT_LE(ahead, System::TimeSpan::FromHours(2) + System::TimeSpan::FromMinutes(1));
}

TEST_F(MissionsTest, PlatformStatusesMapToTheGamesAndTheOthersFailTheSummary) {
    // An empty `shown` stands for a status the game has no counterpart for, where the summary is
    // expected to fail.
    struct Case {
        const char* status;
        std::optional<MissionStatus> shown;
    };
    for (const auto& [status, shown] :
         {Case{"WAITING", MissionStatus::Waiting}, Case{"ACTIVE", MissionStatus::Active},
          Case{"COMPLETED", MissionStatus::Completed}, Case{"CLAIMED", std::nullopt},
          Case{"DISCARDED", std::nullopt}}) {
        // Scripts the back-end's answer instead of playing a mission to each status. The progress
        // of 2 is the last argument; the total of 3 and the start time come from MissionJson.
        route_.Answer(200, R"({"missions":[)" + MissionJson("m1", status, 2) + "]}");
        const auto outcome =
            Run(DependencyManager::Resolve<Core::Actions::GetMissionStatus>()->Execute());
        if (shown) {
            ASSERT_EQ(outcome->values.size(), 1u) << status << ": " << Describe(outcome->error);
            const auto& mission = outcome->values[0];
            EXPECT_EQ(mission.MissionStatus(), *shown) << status;
            EXPECT_EQ(mission.MissionId(), "m1");
            EXPECT_EQ(mission.CurrentProgress(), 2);
            EXPECT_EQ(mission.TotalProgress(), 3);
            // 2026-03-01 10:00 UTC on the server, an hour later on the device.
            EXPECT_EQ(mission.StartDate(),
                      System::DateTime(2026, 3, 1, 11, 0, 0, System::DateTimeKind::Utc));
            continue;
        }
        try {
            std::rethrow_exception(outcome->error);
        } catch (const System::ArgumentOutOfRangeException& error) {
            // The parameter name carries the platform's own word, for instance "status : CLAIMED",
            // so a new status can be recognised from the error alone.
            EXPECT_EQ(error.ParamName(), std::string("status : ") + status);
        } catch (...) {
            ADD_FAILURE() << status << ": " << Describe(outcome->error);
        }
    }
    // An answer without missions ends as a failure of the same type, not as an empty stream, so
    // callers of GetMissionStatus must be ready for an error here.
    route_.Answer(200, R"({"missions":[]})");
    const auto none = Run(DependencyManager::Resolve<Core::Actions::GetMissionStatus>()->Execute());
    EXPECT_TRUE(Is<System::ArgumentOutOfRangeException>(none->error)) << Describe(none->error);
}

TEST_F(MissionsTest, WithoutASignedInPlayerEveryCallFailsBeforeSending) {
    // The account is cleared after the module was initialised, so the service still resolves and
    // the failure belongs to the calls.
    account_->Clear();
    const auto service = DependencyManager::Resolve<Core::Services::MissionsService>();
    // The returned streams are not subscribed to, so the exception has to come from the call
    // itself: the player is looked up at once, not on subscription.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { service->GetMissionSummary(); }, [&] { service->IncreaseMissionProgress(); },
             [&] { service->ClaimMissionReward("mission-1"); }}) {
        try {
            call();
            // Records a failure without throwing, so the remaining calls are still tried.
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr("value is not present"));
        }
    }
    EXPECT_THAT(route_.Journal(), IsEmpty());
}

// Builds the handler by hand over a scripted missions service, without the module or a back-end,
// to test only the step from a finished race to a reported one.
class MissionsEventHandlerTest : public ::testing::Test {
  protected:
    void End(Gameplay::Core::Actions::GameResult result) {
        Gameplay::Core::Domain::Events::GameEndedEvent ended;
        ended.GameResult = result;
        // The tests read the count right after this, so they rely on the bus delivering during
        // Publish.
        bus_->Publish(ended);
    }

    std::shared_ptr<Application::VantaApplicationEventBus> bus_ =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<Testing::ScriptedMissionsService> missions_ =
        std::make_shared<Testing::ScriptedMissionsService>();
    std::shared_ptr<Ranking::Testing::ScriptedFeatures> features_ =
        std::make_shared<Ranking::Testing::ScriptedFeatures>();
    // Built from the three members above, so it must stay below them; it is also destroyed before
    // them.
    Infrastructure::MissionsEventHandler handler_{
        bus_, std::make_shared<Core::Actions::IncreaseMissionProgress>(missions_, features_)};
};

TEST_F(MissionsEventHandlerTest, OnlyAWonRaceWithTheFeatureOnIsReported) {
    using Gameplay::Core::Actions::GameResult;
    // Started twice on purpose: a single won race must still count as 1 at the end, so a second
    // start may not add a second subscription.
    handler_.StartListening();
    handler_.StartListening();
    End(GameResult::Won);
    EXPECT_EQ(missions_->WonRaces(), 0);  // the feature is off

    features_->enabled.insert(FeatureChecker::Domain::Feature::Missions);
    End(GameResult::Lost);
    EXPECT_EQ(missions_->WonRaces(), 0);
    End(GameResult::Won);
    // Two wins were published in all, but the one from before the feature was on is not made up
    // for later. The feature is read at each race, not when listening starts.
    EXPECT_EQ(missions_->WonRaces(), 1);
}

}  // namespace
}  // namespace Norvale::Features::Missions
