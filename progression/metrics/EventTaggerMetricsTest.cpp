/*
 * Runs a real EventTaggerMetrics against recordings of the Amplitude, Braze, AppsFlyer and
 * Firebase SDKs and of crash reporting, and checks which calls arrive, with what values and in
 * what order. The fixture supplies a scripted account, coin balance and inventory, preferences in
 * a temporary directory and a clock the tests can move. Metrics() builds the service on first use,
 * and that is when the adapters start, so configuration or a missing SDK must be arranged before
 * it. Firebase takes part only after StartFirebase.
 */
#include "app/di/DependencyManager.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/values/ClientEnvironment.h"
#include "game/race/Core/Services/LiveDataRepository.h"
#include "host/loop/ScopedFrameLoop.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform_if/config/HostConfiguration.h"
#include "progression/metrics/EventTaggerMetrics.h"
#include "progression/metrics/MetricsModule.h"
#include "testing/AnalyticsSdkRecordings.h"
#include "testing/AppsFlyerRecording.h"
#include "testing/CrashReportingRecording.h"
#include "testing/InventoryTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/ScopedWallClock.h"
#include "testing/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace Norvale::Features::Metrics {
namespace {

using Analytics::EventCategories;
using Engine::AnalyticsValue;
using Engine::AnalyticsValues;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Host::RecordedSdkCall;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// Goes through std::string so that the value holds text, the alternative that Names reads back
// with std::get.
AnalyticsValue Text(const char* text) {
    return std::string(text);
}

// Member order matters: the recordings are built before the service can be, and metrics_, declared
// last, is released first, while the SDKs it talks to are still in place.
class EventTaggerMetricsTest : public ::testing::Test {
  protected:
    // The id, name and email set here are the "42", "Racer42" and "r42@guest" that the tests
    // expect at the services.
    EventTaggerMetricsTest() {
        account_->Set(Application::UserDetails(Application::UserId(42), "Racer42",
                                               ToMaybe(std::string("r42@guest")), "sid=1"));
    }

    // Built on the first call and shared afterwards, so a test decides what is in place when the
    // constructor runs. A bare Metrics() serves only to start the adapters.
    std::shared_ptr<EventTaggerMetrics> Metrics() {
        if (!metrics_) {
            metrics_ =
                std::make_shared<EventTaggerMetrics>(account_, storage_, getInventory_, coins_);
        }
        return metrics_;
    }

    // Starts the messaging platform, so that Firebase joins the metrics.
    void StartFirebase() {
        Firebase::FirebaseInitialization::Initialize();
        // The platform's own work has to finish before the frame runs, so that what it leaves for
        // the loop is handled before this returns and a test can log at once.
        platform_.Platform().WaitUntilIdle();
        host_->RunFrames(1, std::chrono::milliseconds(16));
    }

    // Event names each service received, in order.
    std::vector<std::string> AmplitudeEvents() const { return Names(amplitude_.Calls("LogEvent")); }
    std::vector<std::string> BrazeEvents() const { return Names(braze_.Calls("LogCustomEvent")); }
    std::vector<std::string> FirebaseEvents() const { return Names(firebase_.Calls("LogEvent")); }
    // AppsFlyer's recording keeps plain strings and is read unfiltered, so events are picked out
    // by call name; setup calls such as SetKey must not be counted. Purchases come through the
    // same call and appear here too.
    std::vector<std::string> AppsFlyerEvents() const {
        std::vector<std::string> names;
        for (const auto& call : appsFlyer_.Calls()) {
            if (call.Name == "LogRichEvent") names.push_back(call.Arguments[0]);
        }
        return names;
    }
    static std::vector<std::string> Names(const std::vector<RecordedSdkCall>& calls) {
        std::vector<std::string> names;
        for (const auto& call : calls) names.push_back(std::get<std::string>(call.Arguments[0]));
        return names;
    }
    // The user properties of Amplitude's last update.
    AnalyticsValues LastAmplitudeProperties() const {
        // Without any update the result is empty, so Find then answers Nothing instead of the test
        // reading past the end.
        const auto updates = amplitude_.Calls("SetUserProperties");
        return updates.empty() ? AnalyticsValues{} : updates.back().Values;
    }
    static Functional::Maybe::Maybe<AnalyticsValue> Find(const AnalyticsValues& values,
                                                         const std::string& key) {
        for (const auto& [name, value] : values) {
            if (name == key) return ToMaybe(value);
        }
        return Nothing;
    }

    Host::ScopedFrameLoop host_;
    // The instant the join-date tests expect to find stored, as "2026-06-01T10:00:00.0000000Z".
    Norvale::Testing::ScopedWallClock clock_{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    Norvale::Testing::TemporaryDirectory directory_{"metrics"};
    // Declared after the directory, so the preferences are let go before the directory that holds
    // their file.
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "p.db")};
    // Starts without the garage and the leagues, so "car_equipped" and "actual_league" are missing
    // from the expected properties and their failed lookups are logged.
    Application::ScopedDependencyRegistry registry_;
    // Readiness is state shared by the process; it is scoped to the test because several tests
    // depend on Firebase not being ready at their start.
    System::ScopedInstall<Firebase::FirebaseInitialization::State> keepFirebase_{
        Firebase::FirebaseInitialization::Slot()};
    Norvale::Testing::AmplitudeRecording amplitude_;
    Norvale::Testing::BrazeRecording braze_;
    Norvale::Testing::AppsFlyerRecording appsFlyer_;
    Norvale::Testing::FirebaseAnalyticsRecording firebase_;
    Norvale::Testing::FirebasePlatformScript platform_;
    Norvale::Testing::CrashReportingRecording crashes_;

    std::shared_ptr<Norvale::Testing::MemoryUserDetailsRepository> account_ =
        std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    std::shared_ptr<Application::VantaLocalStorage> storage_ =
        std::make_shared<Application::VantaLocalStorage>();
    std::shared_ptr<Inventory::Testing::ScriptedInventoryGateway> gateway_ =
        std::make_shared<Inventory::Testing::ScriptedInventoryGateway>();
    // Gets its items from the scripted gateway alone, as the local repository is empty.
    // NoLocalItems may be declared further down because default member initializers see the
    // complete class.
    std::shared_ptr<Inventory::Core::Services::UserInventoryService> inventory_ =
        std::make_shared<Inventory::Core::Services::UserInventoryService>(
            gateway_, std::make_shared<NoLocalItems>(),
            std::make_shared<Application::VantaApplicationEventBus>());
    std::shared_ptr<Inventory::Core::Actions::GetInventory> getInventory_ =
        std::make_shared<Inventory::Core::Actions::GetInventory>(inventory_);
    std::shared_ptr<Inventory::Testing::FakeConsultCoins> coins_ =
        std::make_shared<Inventory::Testing::FakeConsultCoins>();
    std::shared_ptr<EventTaggerMetrics> metrics_;

  private:
    // Reads as empty and drops what is written, so no inventory is known until a test calls
    // Refresh.
    struct NoLocalItems final : Inventory::Core::Services::LocalInventoryRepository {
        Inventory::Core::Domain::InventoryItems Get() override { return {}; }
        void Set(const Inventory::Core::Domain::InventoryItems&) override {}
    };
};

TEST_F(EventTaggerMetricsTest, TheAdaptersStartInOrderWithTheirKeysAndTheStoreId) {
    // Must stand before Metrics(): the keys are read while the adapters start, and later settings
    // would not reach them.
    Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration({{"amplitudeApiKeyProduction", "amp-prod"},
                                   {"amplitudeApiKeyDevelopment", "amp-dev"},
                                   {"appsFlyerDevKey", "af-key"},
                                   {"applicationIdentifier", "com.example.game"}}));
    Metrics();
    const auto amplitude = amplitude_.Calls();
    // Exactly three calls, with Init last: session events and logging are switched on before the
    // SDK starts.
    ASSERT_THAT(amplitude, SizeIs(3));
    EXPECT_EQ(amplitude[0], (RecordedSdkCall{"TrackSessionEvents", {true}, {}}));
    EXPECT_EQ(amplitude[1], (RecordedSdkCall{"SetLogging", {true}, {}}));
    // Chosen by the same condition as the service uses, so the test holds in either environment.
    const auto expectedKey = Application::ClientEnvironment::IsProdOrRC() ? "amp-prod" : "amp-dev";
    EXPECT_EQ(amplitude[2], (RecordedSdkCall{"Init", {Text(expectedKey)}, {}}));
    EXPECT_EQ(appsFlyer_.Calls().front(),
              (Norvale::Testing::AppsFlyerSdkCall{"SetKey", {"af-key"}, {}}));
    // What arrives as the app id here is the "applicationIdentifier" setting, not the AppStoreId
    // constant.
    EXPECT_THAT(appsFlyer_.Calls(),
                Contains(Norvale::Testing::AppsFlyerSdkCall{"SetAppId", {"com.example.game"}, {}}));
}

TEST_F(EventTaggerMetricsTest, EachKeyReachesTheServicesItsRulesAccept) {
    Metrics();
    StartFirebase();
    struct Case {
        const EventCategories::EventCategory* Category;
        std::string Name;
        std::string Key;
        bool Braze;
        bool AppsFlyer;
    };
    // Covers both ways of logging: with a category the key is prefix, underscore and name; without
    // one the name is the key. The last two cases differ from listed keys only by a capital letter
    // and a trailing space, which is enough for the accept-only lists to refuse them.
    const std::vector<Case> cases{
        {&EventCategories::Gameplay(), "race_finished", "gpy_race_finished", true, false},
        {&EventCategories::Monetization(), "buy_booster", "mon_buy_booster", true, true},
        {&EventCategories::Gameplay(), "answer_question", "gpy_answer_question", false, false},
        {nullptr, "day_bonus_show", "day_bonus_show", true, false},
        {nullptr, "ua_interstitial_10", "ua_interstitial_10", false, true},
        {nullptr, "Day_bonus_show", "Day_bonus_show", false, false},
        {nullptr, "mon_buy_booster ", "mon_buy_booster ", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        // The recordings keep growing over the loop, so each case compares with the counts taken
        // just before its own event.
        const auto before = std::make_tuple(AmplitudeEvents().size(), BrazeEvents().size(),
                                            AppsFlyerEvents().size(), FirebaseEvents().size());
        if (c.Category) {
            Metrics()->LogEvent(*c.Category, c.Name, Nothing);
        } else {
            Metrics()->LogEvent(c.Name, Nothing);
        }
        // Amplitude and Firebase have no accept-only list, so their counts rise by one in each
        // case, also for the keys that Braze and AppsFlyer refuse.
        EXPECT_EQ(AmplitudeEvents().size(), std::get<0>(before) + 1);
        EXPECT_EQ(AmplitudeEvents().back(), c.Key);
        EXPECT_EQ(BrazeEvents().size(), std::get<1>(before) + (c.Braze ? 1 : 0));
        EXPECT_EQ(AppsFlyerEvents().size(), std::get<2>(before) + (c.AppsFlyer ? 1 : 0));
        EXPECT_EQ(FirebaseEvents().size(), std::get<3>(before) + 1);
    }
    // The last case was logged with a trailing space, which Amplitude received unchanged.
    EXPECT_EQ(FirebaseEvents().back(), "mon_buy_booster") << "Firebase strips the spaces";
}

TEST_F(EventTaggerMetricsTest, EventsBeforeThePlatformIsReadyNeverReachFirebase) {
    // Sent while Firebase has not joined: the event is neither queued nor replayed when it does.
    Metrics()->LogEvent(EventCategories::Gameplay(), "race_finished", Nothing);
    StartFirebase();
    Metrics()->LogEvent(EventCategories::Gameplay(), "click_play", Nothing);
    EXPECT_THAT(FirebaseEvents(), ElementsAre("gpy_click_play"));
    EXPECT_THAT(AmplitudeEvents(), ElementsAre("gpy_race_finished", "gpy_click_play"));
}

TEST_F(EventTaggerMetricsTest, AFirebaseAdapterJoinsAlsoWhenThePlatformWasReadyFirst) {
    // The reverse order of the test above: readiness comes before the service exists, so the
    // subscription made in the constructor must still learn of it.
    StartFirebase();
    Metrics()->LogEvent("day_bonus_show", Nothing);
    EXPECT_THAT(FirebaseEvents(), ElementsAre("day_bonus_show"));
}

TEST_F(EventTaggerMetricsTest, TheFirstEventStoresTheJoinDateAndSendsEveryPropertyBeforeIt) {
    coins_->Balance = 150;
    Metrics()->LogEvent(EventCategories::Navigation(), "view_home",
                        ToMaybe(MetricsProperties{{"screen", "home"}}));

    EXPECT_EQ(storage_->GetString(EventTaggerMetrics::DaysSinceJoinKey),
              "2026-06-01T10:00:00.0000000Z");
    const auto calls = amplitude_.Calls();
    // Finds the first event and then steps backwards from it, which pins the order: SetUserId,
    // SetUserProperties, LogEvent.
    const auto event = std::find_if(calls.begin(), calls.end(),
                                    [](const RecordedSdkCall& c) { return c.Name == "LogEvent"; });
    ASSERT_NE(event, calls.end());
    EXPECT_EQ(event->Values, (AnalyticsValues{{"screen", Text("home")}}));
    const auto update = std::prev(event);
    ASSERT_EQ(update->Name, "SetUserProperties");
    // No "booster_balance", because no inventory has been loaded, and 0 days, because this very
    // event stored the join date.
    EXPECT_EQ(update->Values, (AnalyticsValues{{"username", Text("Racer42")},
                                               {"email", Text("r42@guest")},
                                               {"days_since_join", Text("0")},
                                               {"coins_balance", Text("150")}}));
    EXPECT_EQ(std::prev(update)->Name, "SetUserId");
    EXPECT_EQ(std::prev(update)->Arguments, (std::vector<AnalyticsValue>{Text("42")}));
    // Crash reporting is told the user id and nothing else; the properties do not go there.
    EXPECT_EQ(crashes_.Reporter().Calls(),
              (std::vector<Host::CrashReporterCall>{{"SetUserId", {"42"}}}));
}

TEST_F(EventTaggerMetricsTest, UnchangedPropertiesAreSentOnceAndChangesAlone) {
    Metrics()->LogEvent("day_bonus_show", Nothing);
    Metrics()->LogEvent("day_bonus_show", Nothing);
    // Both updates belong to the first event: the changed id causes one and the dump the other.
    // The second event finds the same values and adds none.
    EXPECT_THAT(amplitude_.Calls("SetUserProperties"), SizeIs(2))
        << "one for the user id, one for the properties";

    // The balance falls from the default 100 to 90, a changed value, while the refresh makes the
    // inventory known for the first time, so "booster_balance" is a new one.
    coins_->Balance = 90;
    inventory_->Refresh();
    Metrics()->LogEvent("day_bonus_show", Nothing);
    const auto braze = braze_.Calls("SetCustomUserAttribute");
    ASSERT_GE(braze.size(), 2u);
    // Braze is given every attribute again, in the user's order: the new one last.
    EXPECT_EQ(braze[braze.size() - 2].Arguments,
              (std::vector<AnalyticsValue>{Text("coins_balance"), Text("90")}));
    EXPECT_EQ(braze.back().Arguments,
              (std::vector<AnalyticsValue>{Text("booster_balance"), Text("3")}));
}

TEST_F(EventTaggerMetricsTest, AFeaturesPropertyWaitsForTheNextEvent) {
    Metrics()->LogEvent("day_bonus_show", Nothing);
    const auto updates = amplitude_.Calls("SetUserProperties").size();
    Metrics()->SetUserProperty("ab_test_group", "B");
    // The count has not moved: setting a property buffers it and sends nothing by itself.
    EXPECT_EQ(amplitude_.Calls("SetUserProperties").size(), updates);
    Metrics()->LogEvent("day_bonus_show", Nothing);
    EXPECT_EQ(Find(LastAmplitudeProperties(), "ab_test_group"), ToMaybe(Text("B")));
}

TEST_F(EventTaggerMetricsTest, WithoutAnAccountOnlyTheAccountsPropertiesAreMissing) {
    account_->Clear();
    Metrics()->LogEvent("day_bonus_show", Nothing);
    // With no account the logger is never given an id. The single call comes from the properties
    // update, which carries the empty id, and crash reporting hears nothing.
    EXPECT_THAT(amplitude_.Calls("SetUserId"), SizeIs(1)) << "with the properties only";
    EXPECT_EQ(std::get<std::string>(amplitude_.Calls("SetUserId")[0].Arguments[0]), "");
    EXPECT_EQ(LastAmplitudeProperties(),
              (AnalyticsValues{{"days_since_join", Text("0")}, {"coins_balance", Text("100")}}));
    EXPECT_TRUE(crashes_.Reporter().Calls().empty());
}

TEST_F(EventTaggerMetricsTest, APropertyThatGoesMissingKeepsItsValueAtTheServices) {
    Metrics()->LogEvent("day_bonus_show", Nothing);
    account_->Clear();
    Metrics()->LogEvent("day_bonus_show", Nothing);
    // The second refresh has no account to read and the other values are unchanged, so nothing new
    // is sent and the last update is still the one with the name.
    EXPECT_EQ(Find(LastAmplitudeProperties(), "username"), ToMaybe(Text("Racer42")));
}

TEST_F(EventTaggerMetricsTest, RevenueReachesEveryRevenueServiceButFirebase) {
    Metrics();
    StartFirebase();
    Metrics()->LogRevenueEvent("coins_pack_1", 0.99);
    EXPECT_EQ(amplitude_.Calls("LogRevenue").back(),
              (RecordedSdkCall{"LogRevenue", {Text("coins_pack_1"), std::int32_t{1}, 0.99}, {}}));
    // Braze takes the price as text and gets "USD", although LogRevenueEvent is given no currency.
    EXPECT_EQ(braze_.Calls("LogPurchase").back(),
              (RecordedSdkCall{"LogPurchase",
                               {Text("coins_pack_1"), Text("USD"), Text("0.99"), std::int32_t{1}},
                               {}}));
    // The accept-only list holds for event keys, not for revenue: "af_purchase" is not on it and
    // still arrives.
    EXPECT_THAT(AppsFlyerEvents(), ElementsAre("af_purchase"));
    EXPECT_THAT(FirebaseEvents(), IsEmpty());
    EXPECT_THAT(amplitude_.Calls("SetUserProperties"), Not(IsEmpty())) << "properties first";
}

TEST_F(EventTaggerMetricsTest, AFailingServiceIsLoggedAndTheOthersStillReceiveTheEvent) {
    Metrics();
    StartFirebase();
    // The failures take different guarded paths: Amplitude's LogEvent fails while tagging, Braze's
    // ChangeUser during the user update that precedes it. Both are set after the adapters have
    // started, so neither service is left out from the beginning.
    amplitude_.Sdk().FailWith("LogEvent", std::make_exception_ptr(std::runtime_error("offline")));
    braze_.Sdk().FailWith("ChangeUser", std::make_exception_ptr(std::runtime_error("no user")));
    std::vector<std::string> errors;
    EXPECT_NO_THROW(errors = Norvale::Testing::ErrorsLoggedDuring([&] {
                        Metrics()->LogEvent(EventCategories::Monetization(), "buy_booster",
                                            Nothing);
                    }));
    // Braze still gets the event after its own user update failed, since the update and the event
    // are guarded separately.
    EXPECT_THAT(BrazeEvents(), ElementsAre("mon_buy_booster"));
    EXPECT_THAT(AppsFlyerEvents(), ElementsAre("mon_buy_booster"));
    EXPECT_THAT(FirebaseEvents(), ElementsAre("mon_buy_booster"));
    EXPECT_THAT(errors, Contains(HasSubstr("offline")));
    EXPECT_THAT(errors, Contains(HasSubstr("no user")));
}

TEST_F(EventTaggerMetricsTest, AServiceWhoseSdkIsMissingIsLeftOut) {
    // Has to be in place before Metrics(), as a missing SDK is noticed only while the adapter
    // starts.
    Engine::ScopedAmplitudeSdk none(nullptr);
    const auto errors = Norvale::Testing::ErrorsLoggedDuring([&] { Metrics(); });
    // Exactly one error: the other adapters start without complaint, and Firebase has not been
    // asked to join yet.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Amplitude")));
    Metrics()->LogEvent(EventCategories::Gameplay(), "race_finished", Nothing);
    EXPECT_THAT(BrazeEvents(), ElementsAre("gpy_race_finished"));
}

TEST_F(EventTaggerMetricsTest, AFailingPropertySourceDropsItsPropertyAndIsLoggedOnce) {
    coins_->Failure = std::make_exception_ptr(std::runtime_error("value is not present"));
    std::vector<std::string> errors = Norvale::Testing::ErrorsLoggedDuring([&] {
        Metrics()->LogEvent("day_bonus_show", Nothing);
        Metrics()->LogEvent("day_bonus_show", Nothing);
    });
    // Both events meet the same error; the second is silent because its text equals the one
    // remembered for that source.
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("value is not present")).Times(1));
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("GetUserCar is not set yet")).Times(1))
        << "a missing registration drops only its own property";
    // Losing a property does not cost the event: both still arrive.
    EXPECT_THAT(AmplitudeEvents(), SizeIs(2));
    EXPECT_EQ(Find(LastAmplitudeProperties(), "coins_balance"), Nothing);
    EXPECT_EQ(Find(LastAmplitudeProperties(), "username"), ToMaybe(Text("Racer42")));
}

TEST_F(EventTaggerMetricsTest, AnUnreadableJoinDateIsKeptLoggedOnceAndLeftOut) {
    // Stored before the first event, so the key exists and the service reads this text instead of
    // writing the current time.
    storage_->SetString(EventTaggerMetrics::DaysSinceJoinKey, "yesterday");
    const auto errors = Norvale::Testing::ErrorsLoggedDuring([&] {
        Metrics()->LogEvent("day_bonus_show", Nothing);
        Metrics()->LogEvent("day_bonus_show", Nothing);
    });
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("first-run date")).Times(1));
    EXPECT_EQ(storage_->GetString(EventTaggerMetrics::DaysSinceJoinKey), "yesterday");
    EXPECT_EQ(Find(LastAmplitudeProperties(), "days_since_join"), Nothing);
    // The getter has to answer with a number and gives 0, while the property is left out, so the
    // services are not told of a new player.
    EXPECT_EQ(Metrics()->GetDaysSinceJoin(), 0);
    EXPECT_THAT(AmplitudeEvents(), SizeIs(2));
}

TEST_F(EventTaggerMetricsTest, DaysSinceJoinCountWholeDaysFromTheFirstAsking) {
    // The first asking stores the date from which the later ones count.
    EXPECT_EQ(Metrics()->GetDaysSinceJoin(), 0);
    // 47 hours are one day and 23 hours, so the answer is 1; the hour added below completes the
    // second day.
    host_->AdvanceTime(std::chrono::hours(47));
    EXPECT_EQ(Metrics()->GetDaysSinceJoin(), 1);
    host_->AdvanceTime(std::chrono::hours(1));
    EXPECT_EQ(Metrics()->GetDaysSinceJoin(), 2);
    EXPECT_EQ(storage_->GetString(EventTaggerMetrics::DaysSinceJoinKey),
              "2026-06-01T10:00:00.0000000Z");
}

TEST_F(EventTaggerMetricsTest, TheModuleRegistersTheServiceAndTheLiveData) {
    MetricsModule().Initialize();
    const auto live = Application::DependencyManager::Resolve<LiveDataRepository>();
    // The starting values of live data that no race has touched yet.
    EXPECT_EQ(live->GetRoundNumber(), 1);
    EXPECT_EQ(live->GetGameId(), 0);
    EXPECT_EQ(live->GetRemainingOpponents(), 0);
    // A second Resolve gives the same object, so those who write the live data and those who read
    // it share one state.
    EXPECT_EQ(Application::DependencyManager::Resolve<LiveDataRepository>(), live);
}

}  // namespace
}  // namespace Norvale::Features::Metrics
