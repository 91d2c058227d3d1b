/*
 * Runs the league service over real local storage and a real event bus, and checks what a move
 * returns, what it stores and what it publishes. The fixture registers the ladder, runs the module
 * and collects the ids of the published leagues. Because a service reads the store only on first
 * use, a test that changes the stored text has to do so before that use or go on with a fresh
 * service over the same store.
 */
#include "progression/leagues/Core/Domain/OnLeagueChangeEvent.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/leagues/Infrastructure/LocalLeagueRepository.h"
#include "progression/leagues/LeaguesModule.h"
#include "testing/FeatureStorageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace Norvale::Features::Leagues::Core::Services {
namespace {

using Application::DependencyManager;
using Domain::League;
using Domain::LeagueId;

class LeaguesServiceTest : public Testing::FeatureStorageFixture {
  protected:
    // The table has to be registered before Initialize, which resolves it at once. The
    // subscription comes last, so published_ holds only what the test itself causes.
    LeaguesServiceTest() {
        RegisterLeagueTable();
        LeaguesModule().Initialize();
        changes_ = Bus()
                       ->Get<Domain::OnLeagueChangeEvent>(Domain::OnLeagueChangeEvent::Topic)
                       .Subscribe([this](const Domain::OnLeagueChangeEvent& event) {
                           published_.push_back(event.NewLeague.LeagueId());
                       });
    }
    // The handler writes to published_ through this, so the subscription must end while the
    // fixture is still alive.
    ~LeaguesServiceTest() override { changes_->Dispose(); }

    std::shared_ptr<LeaguesService> Service() {
        return DependencyManager::Resolve<LeaguesService>();
    }
    // A service made afresh over the same store, as after a restart.
    std::shared_ptr<LeaguesService> Restarted() {
        const auto table = DependencyManager::Resolve<LeaguesConfigsProvider>();
        // Only the cache is new: the repository and the bus are shared with the registered
        // service, so moves made here reach the same key and also land in published_.
        return std::make_shared<LeaguesService>(
            DependencyManager::Resolve<Repositories::LeagueRepository>(), table->GetLeagues(),
            table->GetLeague(LeagueId::Wood), Bus());
    }
    // The fallback text tells a key that was never written from one that holds an empty string.
    // The prefix is the account id, 42, and the rest is the repository's key.
    std::string Stored() { return Storage()->GetString("user42/PlayerCurrentLeague", "<absent>"); }
    void Store(const std::string& text) {
        Storage()->SetString("user42/PlayerCurrentLeague", text);
    }

    std::vector<LeagueId> published_;
    Reactive::DisposablePtr changes_;
};

TEST_F(LeaguesServiceTest, ANewPlayerIsInWoodAndNothingIsWrittenBeforeTheFirstMove) {
    const auto current = Service()->GetCurrent();
    EXPECT_EQ(current.LeagueId(), LeagueId::Wood);
    EXPECT_EQ(current.LeagueLevel(), 0);
    EXPECT_EQ(Service()->GetNext().LeagueId(), LeagueId::Wood2);
    EXPECT_EQ(Service()->GetPrevious().LeagueId(), LeagueId::Wood);
    EXPECT_EQ(Stored(), "<absent>");
    EXPECT_TRUE(published_.empty());
}

TEST_F(LeaguesServiceTest, TheStoredLeagueIsReadOnceAndResolvedByTheLadder) {
    Store("Silver");
    const auto silver = Service()->GetCurrent();
    EXPECT_EQ(silver.LeagueId(), LeagueId::Silver);
    EXPECT_EQ(silver.LeagueLevel(), 2);
    Store("Gold");
    EXPECT_EQ(Service()->GetCurrent().LeagueId(), LeagueId::Silver) << "the cache holds";
    EXPECT_EQ(Restarted()->GetCurrent().LeagueId(), LeagueId::Gold);

    // None is a proper name but has no place on the ladder, while the other texts do not parse.
    // Both routes end at the default league, Wood at level 0.
    for (const char* unreadable : {"silver", "None", "", "7"}) {
        Store(unreadable);
        const auto league = Restarted()->GetCurrent();
        EXPECT_EQ(league.LeagueId(), LeagueId::Wood) << unreadable;
        EXPECT_EQ(league.LeagueLevel(), 0);
    }
}

TEST_F(LeaguesServiceTest, ShiftsStopAtTheEndsButStillStoreAndPublish) {
    EXPECT_EQ(Service()->DescentPlayer().LeagueId(), LeagueId::Wood);
    EXPECT_EQ(Stored(), "Wood");
    EXPECT_EQ(Service()->ShiftCurrentLeague(3).LeagueId(), LeagueId::Silver2);
    // From Silver2 at index 3 this asks for 3 + 2147483647, which does not fit in 32 bits, so the
    // sum has to be made in 64 bits before it is clamped to the last index, 6.
    EXPECT_EQ(Service()->ShiftCurrentLeague(std::numeric_limits<std::int32_t>::max()).LeagueId(),
              LeagueId::Genius);
    EXPECT_EQ(Service()->PromotePlayer().LeagueId(), LeagueId::Genius);
    EXPECT_EQ(Service()->GetNext().LeagueId(), LeagueId::Genius);
    EXPECT_EQ(Service()->ShiftCurrentLeague(std::numeric_limits<std::int32_t>::min()).LeagueId(),
              LeagueId::Wood);
    // Five of the moves so far give five events, among them the first Wood and the second Genius,
    // where the league did not change.
    EXPECT_THAT(published_,
                ::testing::ElementsAre(LeagueId::Wood, LeagueId::Silver2, LeagueId::Genius,
                                       LeagueId::Genius, LeagueId::Wood));
    EXPECT_EQ(Stored(), "Wood");
    Service()->PromotePlayer();
    EXPECT_EQ(Restarted()->GetCurrent().LeagueId(), LeagueId::Wood2);
}

TEST_F(LeaguesServiceTest, EndSeasonPromotesTheTopPlacesAndRelegatesTheBottomOnes) {
    // Every case starts in Silver (promotes 5, relegates 10) of a 50-place ranking unless told.
    struct Case {
        std::int32_t index;
        std::int32_t total;
        LeagueId expected;
    };
    // The place is the index plus one. Index 4 is place 5, the last of the five promoted; index 39
    // is place 40, the last one above the bottom ten, and index 40 is the first inside them. In a
    // ranking of 8 the bottom ten cover everyone, so index 5, place 6, goes down while index 3
    // still goes up. The 32-bit extremes check that adding one to the index or taking ten from the
    // total does not overflow.
    const std::vector<Case> cases{
        {0, 50, LeagueId::Silver2},
        {4, 50, LeagueId::Silver2},
        {5, 50, LeagueId::Silver},
        {39, 50, LeagueId::Silver},
        {40, 50, LeagueId::Wood2},
        {49, 50, LeagueId::Wood2},
        {-1, 50, LeagueId::Silver2},
        {100, 50, LeagueId::Wood2},
        // Too short for both zones to be apart: promotion is tested first.
        {3, 8, LeagueId::Silver2},
        {5, 8, LeagueId::Wood2},
        {0, 0, LeagueId::Silver2},
        {std::numeric_limits<std::int32_t>::max(), 50, LeagueId::Wood2},
        {10, std::numeric_limits<std::int32_t>::min(), LeagueId::Wood2},
    };
    for (const auto& c : cases) {
        // The service is made before the text is stored, which works because it reads nothing
        // until EndSeason. Each case needs its own, since the previous one has cached the league
        // it moved to, and Store puts the key back to Silver.
        const auto service = Restarted();
        Store("Silver");
        const auto result = service->EndSeason(c.index, c.total);
        EXPECT_EQ(result.LeagueId(), c.expected) << c.index << " of " << c.total;
        EXPECT_EQ(Stored(), Domain::ToString(c.expected)) << c.index << " of " << c.total;
    }
}

TEST_F(LeaguesServiceTest, StayingPutStoresAndPublishesNothing) {
    Store("Silver");
    EXPECT_EQ(Service()->EndSeason(20, 50).LeagueId(), LeagueId::Silver);
    EXPECT_TRUE(published_.empty());
    // With the key gone, a second unchanged season shows that nothing is written: a store would
    // bring the key back, while the league itself still comes from the cache.
    Storage()->DeleteKey("user42/PlayerCurrentLeague");
    EXPECT_EQ(Service()->EndSeason(20, 50).LeagueId(), LeagueId::Silver);
    EXPECT_EQ(Stored(), "<absent>");
}

TEST_F(LeaguesServiceTest, ZeroOrNegativeZonesMoveNobody) {
    const std::vector<League> ladder{{LeagueId::Wood, 0, -3, 0}, {LeagueId::Wood2, 0, 0, 1}};
    auto repository = std::make_shared<Infrastructure::LocalLeagueRepository>(
        std::make_shared<Application::VantaUserLocalStorage>(
            std::make_shared<Application::VantaLocalStorage>(), account_));
    // This service has its own bus, so published_ sees nothing of it. As Wood is also the bottom
    // of this ladder, a relegation would return Wood too, and only the absent key below shows that
    // no move was made.
    LeaguesService service(repository, ladder, ladder[0],
                           std::make_shared<Application::VantaApplicationEventBus>());
    for (const auto index : {0, 1, 48, 49}) {
        EXPECT_EQ(service.EndSeason(index, 50).LeagueId(), LeagueId::Wood) << index;
    }
    EXPECT_EQ(Stored(), "<absent>");
}

TEST_F(LeaguesServiceTest, TheTopLeagueAndTheBottomLeagueKeepTheirPlayers) {
    Store("Genius");
    EXPECT_EQ(Restarted()->EndSeason(49, 50).LeagueId(), LeagueId::Gold2);
    Store("Wood");
    const auto service = Restarted();
    EXPECT_EQ(service->EndSeason(49, 50).LeagueId(), LeagueId::Wood);
    // The one event is Genius going down to Gold2. The last place in Wood is no relegation at all,
    // unlike DescentPlayer, which would store and publish Wood again.
    EXPECT_TRUE(published_.size() == 1u);
    Store("Gold2");
    // The debug menu's buttons: index 0 of 50 moves up, 49 of 50 down.
    const auto debug = Restarted();
    EXPECT_EQ(debug->EndSeason(0, 50).LeagueId(), LeagueId::Genius);
    EXPECT_EQ(debug->EndSeason(0, 50).LeagueId(), LeagueId::Genius) << "Genius promotes nobody";
    EXPECT_EQ(debug->EndSeason(49, 50).LeagueId(), LeagueId::Gold2);
}

TEST_F(LeaguesServiceTest, AccessIsByLevelAndUnknownLeaguesLockNothing) {
    Store("Silver");
    const auto service = Restarted();
    EXPECT_TRUE(service->UserCanAccess(LeagueId::Wood));
    EXPECT_TRUE(service->UserCanAccess(LeagueId::Silver));
    EXPECT_FALSE(service->UserCanAccess(LeagueId::Silver2));
    EXPECT_FALSE(service->UserHasEqualOrBetterLeagueThan(LeagueId::Genius));
    EXPECT_TRUE(service->UserCanAccess(LeagueId::None));
    // An id outside the ladder resolves to Wood at level 0, and Silver's level 2 is at least that.
    EXPECT_TRUE(service->UserCanAccess(static_cast<LeagueId>(77)));
    EXPECT_EQ(service->FindById(LeagueId::None).LeagueId(), LeagueId::Wood);
    EXPECT_EQ(service->FindById(LeagueId::Gold).LeagueLevel(), 4);
    EXPECT_EQ(LeaguesService::IndexToPosition(0), 1);
}

TEST_F(LeaguesServiceTest, TheModuleNeedsAWoodEntry) {
    Application::ScopedDependencyRegistry fresh;
    DependencyManager::Register<Application::ApplicationEventBus,
                                Application::VantaApplicationEventBus>();
    // Without a Wood entry the lookup of the default league finds nothing and throws, so
    // Initialize ends before it registers a service.
    RegisterLeagueTable({{LeagueId::Wood2, 1, 1}, {LeagueId::Silver, 1, 1}});
    try {
        LeaguesModule().Initialize();
        ADD_FAILURE() << "a table without Wood has no default league";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "value is not present");
    }
}

}  // namespace
}  // namespace Norvale::Features::Leagues::Core::Services
