/*
 * Checks the process-wide missions service that PlatformServicesExtensions hands out: which
 * platform record it keeps, when it makes its actions and its cache, and what its calls put on the
 * wire. The fixture empties the service slot before a test body runs, so the first Missions call
 * in a test decides the record. Answers are scripted on a route, streams are run to their end by
 * pumping the test host, and the route's journal then shows which requests arrived. The last test
 * needs no network, because a recording service takes the platform's place.
 */
#include "host/prefs/SqlitePreferences.h"
#include "platform/missions/MissionErrors.h"
#include "platform/missions/PlatformServicesExtensions.h"
#include "platform/missions/PlayerPrefsMissionsCache.h"
#include "platform_if/rx/Sources.h"
#include "testing/MissionsTestSupport.h"
#include "testing/NetworkTestHost.h"
#include "testing/ScriptedRoute.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace Norvale::Platform::Missions {
namespace {

using Testing::Missions::Describe;
using Testing::Missions::Is;
using Testing::Missions::MissionJson;
using Testing::Missions::Observe;
using Testing::Missions::Outcome;

class MissionsServiceTest : public testing::Test {
  protected:
    // Members are constructed before this body runs, so keepMissions_ has taken hold of the slot
    // by the time it is emptied.
    MissionsServiceTest() { PlatformServicesExtensions::Slot().ResetForTests(); }

    // The route's World is part of the base address, so records made from two routes can be told
    // apart by ApiUrl and by whose journal fills.
    std::shared_ptr<PlatformServices> Record(const Norvale::Testing::ScriptedRoute& route) {
        return PlatformServices::With(host_.Backend().Url("/pf/" + route.World()), "QMV",
                                      Web::Client::ReactiveWebClient::Create());
    }

    template <class T>
    std::shared_ptr<Outcome<T>> Run(const Reactive::Observable<T>& stream) {
        Reactive::DisposablePtr subscription;
        auto outcome = Observe(stream, subscription);
        // ASSERT_TRUE cannot be used in a function that returns a value. A stream that does not
        // end is reported here and its partial outcome still goes back, so callers check the
        // number of values before indexing.
        EXPECT_TRUE(host_.RunUntil([&] { return outcome->Ended(); }));
        subscription->Dispose();
        return outcome;
    }

    System::ScopedInstall<PlatformServices> keepRecord_{PlatformServices::Slot()};
    System::ScopedInstall<MissionsService> keepMissions_{PlatformServicesExtensions::Slot()};
    Norvale::Testing::TemporaryDirectory directory_{"missions-facade"};
    Engine::ScopedPreferences store_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "preferences.db")};
    Norvale::Testing::NetworkTestHost host_;
    // Built from host_, so it has to stay declared after it.
    Norvale::Testing::ScriptedRoute route_{host_, "missions"};
};

TEST_F(MissionsServiceTest, TheFirstRecordServesTheWholeProcess) {
    const auto first = PlatformServicesExtensions::Missions(Record(route_));
    Norvale::Testing::ScriptedRoute other(host_, "missions");
    // The slot is already filled, so this second record is passed over. Had it been taken up,
    // ApiUrl below would carry the other route's world.
    const auto second = PlatformServicesExtensions::Missions(Record(other));
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Services()->ApiUrl(), host_.Backend().Url("/pf/" + route_.World()));

    route_.Answer(200, R"({"missionsStatus":{"newMissions":1,"claimableMissions":0}})");
    const auto counts = Run(second->GetMissionsStatus()->Execute("42", 1));
    ASSERT_EQ(counts->values.size(), 1u) << Describe(counts->error);
    // Status counts are read on the service's scheduler, not on the thread that pumps the host.
    EXPECT_NE(counts->thread, std::this_thread::get_id());
    EXPECT_EQ(route_.Journal().size(), 1u);
    EXPECT_TRUE(other.Journal().empty());

    // With the slot empty again the call has to build a service from its argument, and a null
    // record is refused.
    PlatformServicesExtensions::Slot().ResetForTests();
    EXPECT_THROW(PlatformServicesExtensions::Missions(nullptr), System::ArgumentNullException);
}

TEST_F(MissionsServiceTest, ActionsAreMadeOnceAndOnlyThoseThatTakeItMakeTheCache) {
    const auto missions = PlatformServicesExtensions::Missions(Record(route_));
    EXPECT_EQ(missions->GetMissionsStatus(), missions->GetMissionsStatus());
    // Asking for the status action must not bring the cache into being as a side effect.
    EXPECT_EQ(missions->CacheIfMade(), nullptr);

    const auto getOrCreate = missions->GetOrCreateMissions();
    EXPECT_EQ(getOrCreate, missions->GetOrCreateMissions());
    const auto cache = missions->CacheIfMade();
    ASSERT_NE(cache, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Infrastructure::PlayerPrefsMissionsCache>(cache), nullptr);
    // Pointers are compared here and below: the actions have to share one cache object, not hold
    // equal ones.
    EXPECT_EQ(getOrCreate->Cache(), cache);
    EXPECT_EQ(missions->GetMissions()->Cache(), cache);
    EXPECT_EQ(missions->ClaimMissionReward()->Cache(), cache);
    EXPECT_EQ(missions->DiscardMission()->Cache(), cache);
    EXPECT_EQ(missions->ResetMission()->Cache(), cache);
    EXPECT_EQ(missions->SendMissionEvent()->Cache(), cache);
    EXPECT_EQ(missions->SendMissionEvent(), missions->SendMissionEvent());
}

TEST_F(MissionsServiceTest, TheGamesThreeCallsReachThePlatform) {
    const auto missions = PlatformServicesExtensions::Missions(Record(route_));

    route_.Answer(200, R"({"missions":[)" + MissionJson("m1") + "]}");
    const auto made = Run(missions->GetOrCreateMissions()->Execute("42", 1, {"daily"}, false));
    ASSERT_EQ(made->values.size(), 1u) << Describe(made->error);
    EXPECT_EQ(made->values[0].at(0).Id(), "m1");
    EXPECT_NE(made->thread, std::this_thread::get_id());

    route_.Answer(200, "{}");
    // The null parameter map must still reach the platform as an empty object, which journal[1]
    // confirms.
    const auto sent = Run(missions->SendMissionEvent()->Execute("42", "race_won", nullptr));
    ASSERT_TRUE(sent->completed) << Describe(sent->error);
    // The event's unit is not moved to the pool, so it arrives on the thread that pumps the host.
    EXPECT_EQ(sent->thread, std::this_thread::get_id());

    // Status 604 is one of the two that a claim turns into a mission error of its own.
    route_.Answer(604, "{}");
    const auto claim = Run(missions->ClaimMissionReward()->Execute("42", "m1"));
    EXPECT_TRUE(Is<Domain::MissionNotCompletedException>(claim->error)) << Describe(claim->error);

    const auto journal = route_.Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0]["body"], R"({"quantity":1,"tags":["daily"],"strictTag":false})");
    EXPECT_EQ(journal[1]["body"], R"({"eventId":"race_won","parameters":{}})");
    EXPECT_EQ(journal[2]["method"], "PUT");
    // The actions leave the cache as it was.
    EXPECT_TRUE(Run(missions->CacheIfMade()->Get("42"))->values.empty());
    EXPECT_FALSE(Engine::Preferences::HasKey(Infrastructure::PlayerPrefsMissionsCache::Key));
}

// Records the event it is asked to send.
class RecordingEventService final : public Domain::ISendMissionEventService {
  public:
    // Holds a reference to the caller's vector, which must outlive the service. It is also what
    // lets the const SendMissionEvent append to it.
    explicit RecordingEventService(std::vector<Domain::MissionEvent>& sent) : sent_(sent) {}
    Reactive::Observable<Reactive::Unit> SendMissionEvent(
        const std::string&, const Domain::MissionEvent& missionEvent) const override {
        sent_.push_back(missionEvent);
        return Reactive::ReturnUnit();
    }

  private:
    std::vector<Domain::MissionEvent>& sent_;
};

TEST(SendMissionEventTest, TheEventCarriesTheCallersMapItself) {
    std::vector<Domain::MissionEvent> sent;
    const Actions::SendMissionEvent action(std::make_shared<RecordingEventService>(sent), nullptr);
    const auto parameters = std::make_shared<const Parameters>(Parameters{{"track", "2"}});
    // The returned stream is dropped without a subscription. The event is recorded all the same,
    // because Execute calls the service at once.
    action.Execute("42", "race_won", parameters);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Id(), "race_won");
    // Compares the shared pointers, so a copy of the map with equal contents would fail.
    EXPECT_EQ(sent[0].MissionParameters(), parameters);
}

}  // namespace
}  // namespace Norvale::Platform::Missions
