/*
 * Checks what the ladder service is built on: league names and comparison, the JSON form of the
 * change event, the league table and the stored current league. Table tests either build the
 * entries in memory, to try look-ups alone, or install a scoped resource store and go through
 * Load, to try the parsing too. Repository tests look at the raw stored text as well as the value
 * read back, so the saved format is pinned down and not just the round trip.
 */
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "progression/leagues/Core/Domain/League.h"
#include "progression/leagues/Core/Domain/OnLeagueChangeEvent.h"
#include "progression/leagues/Infrastructure/LocalLeagueRepository.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/MemoryResourceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Norvale::Features::Leagues {
namespace {

using Core::Domain::League;
using Core::Domain::LeagueId;
using Core::Domain::LeagueOffset;
using Infrastructure::VantaLeagueConfig;
using Infrastructure::VantaLeaguesConfigs;

TEST(LeagueIdTest, NamesAreTheStoredFormAndParseOnlyExactly) {
    EXPECT_EQ(Core::Domain::ToString(LeagueId::Wood2), "Wood2");
    EXPECT_EQ(Core::Domain::ToString(static_cast<LeagueId>(99)), "");
    // Each id from 0 to 7 has to come back from its own name. A value without a name, such as 99,
    // gives an empty text, which in turn parses to nothing.
    for (std::int32_t id = 0; id <= 7; ++id) {
        const auto league = static_cast<LeagueId>(id);
        EXPECT_EQ(Core::Domain::ParseLeagueId(Core::Domain::ToString(league)).Value(), league);
    }
    // Case and surrounding blanks count, and a digit is refused even though 3 is Silver's numeric
    // value.
    for (const char* text : {"silver", "SILVER", " Silver", "Silver ", "3", "", "Bronze"}) {
        EXPECT_TRUE(Core::Domain::ParseLeagueId(text).IsNothing()) << text;
    }
}

TEST(LeagueTest, EqualByIdOnlyAndComparedByLevel) {
    const League gold(LeagueId::Gold, 5, 10, 4);
    // The sizes and the level differ here and the leagues are still equal, so two copies of a
    // league from different sources compare as the same one.
    EXPECT_EQ(gold, League(LeagueId::Gold, 1, 2, 0));
    EXPECT_NE(gold, League(LeagueId::Gold2, 5, 10, 4));
    EXPECT_TRUE(gold.IsEqual(League(LeagueId::Gold, 0, 0, 9)));
    // Only levels count in this comparison: 4 against 4 passes and 4 against 5 fails, although the
    // other league is Wood both times.
    EXPECT_TRUE(gold.IsEqualOrBetterThan(League(LeagueId::Wood, 0, 0, 4)));
    EXPECT_FALSE(gold.IsEqualOrBetterThan(League(LeagueId::Wood, 0, 0, 5)));
    EXPECT_EQ(gold.ToString(), "Gold - ToPromote:5 ToDescend:10");
    EXPECT_EQ(System::ToString(League(LeagueId::Wood, -1, 0, 0)),
              "Wood - ToPromote:-1 ToDescend:0");
}

TEST(LeagueTest, TheChangeEventCarriesTheWholeLeague) {
    const auto tree =
        Json::Encode(Core::Domain::OnLeagueChangeEvent{League(LeagueId::Silver, 5, 8, 2)});
    // The event writes the league id as a number, 3 for Silver, whereas the store and the table
    // asset use names. Renumbering the ids would therefore change this payload but not the saved
    // league.
    EXPECT_EQ(
        Json::WriteText(tree),
        R"({"newLeague":{"leagueId":3,"topPromoting":5,"bottomDescendant":8,"leagueLevel":2}})");
    const auto back = Json::Decode<Core::Domain::OnLeagueChangeEvent>(Json::FromTree(tree));
    EXPECT_EQ(back.NewLeague.LeagueId(), LeagueId::Silver);
    EXPECT_EQ(back.NewLeague.BottomDescendant(), 8);
    EXPECT_EQ(back.NewLeague.LeagueLevel(), 2);
}

TEST(VantaLeaguesConfigsTest, LeaguesTakeTheirIndexAsLevelAndLookUpsTakeLevelZero) {
    const VantaLeaguesConfigs table(Testing::LadderEntries());
    const auto leagues = table.GetLeagues();
    ASSERT_EQ(leagues.size(), 7u);
    for (std::size_t index = 0; index < leagues.size(); ++index) {
        EXPECT_EQ(leagues[index].LeagueLevel(), static_cast<std::int32_t>(index));
        EXPECT_EQ(leagues[index].LeagueId(), table.GetLeaguesConfigs()[index].League());
    }
    // Silver is the third entry, so GetLeagues gives it level 2, but a look-up by id gives 0. The
    // promotion and relegation sizes are the entry's own in both.
    const auto silver = table.GetLeague(LeagueId::Silver);
    EXPECT_EQ(silver.LeagueLevel(), 0);
    EXPECT_EQ(silver.TopPromoting(), 5);
    EXPECT_EQ(table.GetLeagueConfig(LeagueId::Gold).Value().BottomDescendant(), 10);
    EXPECT_TRUE(table.GetLeagueConfig(LeagueId::None).IsNothing());

    // With Wood as the only entry, the look-up of Genius yields Nothing, and taking its value is
    // what throws.
    const VantaLeaguesConfigs withoutGenius({{LeagueId::Wood, 1, 0}});
    try {
        withoutGenius.GetLeague(LeagueId::Genius);
        ADD_FAILURE() << "a league the table lacks has no League";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "value is not present");
    }
}

TEST(VantaLeaguesConfigsTest, ApplyOffsetStopsAtTheEndsAndKnowsOnlyTheTable) {
    const VantaLeaguesConfigs table(Testing::LadderEntries());
    struct Case {
        LeagueId id;
        LeagueOffset offset;
        LeagueId expected;
    };
    // Stepping past an end gives None, unlike the ladder service, which stays on its first or last
    // league. Current passes both end tests and returns the id itself, provided the table holds
    // it; 42 is in no entry and so gives None.
    const std::vector<Case> cases{
        {LeagueId::Wood, LeagueOffset::Next, LeagueId::Wood2},
        {LeagueId::Wood, LeagueOffset::Previous, LeagueId::None},
        {LeagueId::Wood, LeagueOffset::Current, LeagueId::Wood},
        {LeagueId::Gold, LeagueOffset::Previous, LeagueId::Silver2},
        {LeagueId::Genius, LeagueOffset::Next, LeagueId::None},
        {LeagueId::Genius, LeagueOffset::Previous, LeagueId::Gold2},
        {LeagueId::Genius, LeagueOffset::Current, LeagueId::Genius},
        {LeagueId::None, LeagueOffset::Current, LeagueId::None},
        {LeagueId::None, LeagueOffset::Next, LeagueId::None},
        {static_cast<LeagueId>(42), LeagueOffset::Next, LeagueId::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.ApplyOffset(c.id, c.offset), c.expected)
            << Core::Domain::ToString(c.id) << " " << static_cast<int>(c.offset);
    }
    // Wood is a real league but not in this table, so even Current gives None instead of handing
    // the id back.
    const VantaLeaguesConfigs partial({{LeagueId::Silver, 1, 1}, {LeagueId::Gold, 1, 1}});
    EXPECT_EQ(partial.ApplyOffset(LeagueId::Wood, LeagueOffset::Current), LeagueId::None);
    // An empty table has no first or last entry to compare with, so the answer must come before
    // either is touched.
    EXPECT_EQ(VantaLeaguesConfigs({}).ApplyOffset(LeagueId::Wood, LeagueOffset::Next),
              LeagueId::None);
}

TEST(VantaLeaguesConfigsTest, TheShippedTableHasEveryRealLeagueOnceFromWoodToGenius) {
    Engine::ScopedResourceStore resources(std::make_shared<Host::FileResourceStore>());
    const auto table = VantaLeaguesConfigs::Load();
    std::vector<LeagueId> ids;
    for (const auto& entry : table->GetLeaguesConfigs()) {
        ids.push_back(entry.League());
        EXPECT_FALSE(entry.NameKey().empty());
        EXPECT_FALSE(entry.Icon().empty());
    }
    // The order matters as much as the set, because a league's level is its index: Wood must come
    // out as 0 and Genius as 6.
    EXPECT_THAT(ids, ::testing::ElementsAre(LeagueId::Wood, LeagueId::Wood2, LeagueId::Silver,
                                            LeagueId::Silver2, LeagueId::Gold, LeagueId::Gold2,
                                            LeagueId::Genius));
    // Each colour channel is its hex byte divided by 255, so F2 is 242 / 255, about 0.949. The
    // alpha is 1.
    EXPECT_EQ(table->GetLeagueConfig(LeagueId::Gold).Value().Tint(),
              Scene::Color(0xF2 / 255.0f, 0xC2 / 255.0f, 0x30 / 255.0f, 1));
}

TEST(VantaLeaguesConfigsTest, AMalformedTableIsRejectedNamingTheAsset) {
    // The cases go from the outside in: text that is not JSON, a root that is not an object, a
    // missing or wrongly typed array, then bad members of an entry. 3000000000 is above the 32-bit
    // limit of 2147483647 and 1.5 is not whole; a plain numeric conversion by the JSON library
    // would let both through with a changed value.
    const std::vector<std::string> malformed{
        "not json",
        "[]",
        R"({"leagues": {}})",
        R"({})",
        R"({"leagues": [{"league": "Bronze"}]})",
        R"({"leagues": [{"league": 1}]})",
        R"({"leagues": [{"league": "Wood", "topPromoting": 3000000000}]})",
        R"({"leagues": [{"league": "Wood", "topPromoting": 1.5}]})",
        R"({"leagues": [{"league": "Wood", "tint": "red"}]})",
        R"({"leagues": [{"league": "Wood", "nameKey": 7}]})",
        R"({"leagues": [7]})",
    };
    Testing::ExpectRejectedAssets("Leagues/VantaLeaguesConfigs", malformed,
                                  [] { VantaLeaguesConfigs::Load(); });
    // A store without entries makes the asset missing rather than malformed, which has to raise
    // the other exception type.
    Engine::ScopedResourceStore empty(std::make_shared<VantaTranslationClient::MemoryResourceStore>(
        std::map<std::string, std::string, std::less<>>{}));
    EXPECT_THROW(VantaLeaguesConfigs::Load(), System::InvalidOperationException);
}

TEST(VantaLeaguesConfigsTest, AnEntryLeavesOutWhatItDoesNotSet) {
    // The first entry sets only its league and tint, and the second is an empty object, which is
    // still a valid entry.
    Engine::ScopedResourceStore resources(
        std::make_shared<VantaTranslationClient::MemoryResourceStore>(
            std::map<std::string, std::string, std::less<>>{
                {"Leagues/Short",
                 R"({"leagues": [{"league": "Gold", "tint": "#00FF0080"}, {}]})"}}));
    const auto table = VantaLeaguesConfigs::Load("Leagues/Short");
    const auto& gold = table->GetLeaguesConfigs()[0];
    EXPECT_EQ(gold.TopPromoting(), 0);
    // The last two digits are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_EQ(gold.Tint(), Scene::Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(table->GetLeaguesConfigs()[1].League(), LeagueId::None);
    EXPECT_EQ(table->GetLeaguesConfigs()[1].Tint(), Scene::Color::White());
}

class LocalLeagueRepositoryTest : public Testing::FeatureStorageFixture {
  protected:
    // The fixture's base constructor runs before this member is initialised, so the storage can
    // already be resolved here.
    Infrastructure::LocalLeagueRepository repository_{
        Application::DependencyManager::Resolve<Application::UserLocalStorage>()};
};

TEST_F(LocalLeagueRepositoryTest, StoresTheNameUnderThePlayersKey) {
    EXPECT_TRUE(repository_.GetCurrent().IsNothing());
    repository_.SetCurrent(LeagueId::Silver2);
    EXPECT_EQ(Storage()->GetString("user42/PlayerCurrentLeague"), "Silver2");
    EXPECT_EQ(repository_.GetCurrent().Value(), LeagueId::Silver2);
    // The same repository object now finds nothing, which shows that the player's prefix is taken
    // at each access and not fixed when the repository is made.
    account_->id = 43;
    EXPECT_TRUE(repository_.GetCurrent().IsNothing());
}

TEST_F(LocalLeagueRepositoryTest, AnyOtherStoredTextReadsAsNone) {
    // In all these cases the key exists, so the result is present and Value does not throw;
    // Nothing is left to mean an absent key. A trailing line break is enough to spoil a name.
    for (const char* text : {"silver", "", "3", "Genius\n", "{\"league\":\"Gold\"}", "None"}) {
        Storage()->SetString("user42/PlayerCurrentLeague", text);
        EXPECT_EQ(repository_.GetCurrent().Value(), LeagueId::None) << text;
    }
    // A number under the key still counts as present, and what it reads as is no league name.
    Storage()->SetInt("user42/PlayerCurrentLeague", 5);
    EXPECT_EQ(repository_.GetCurrent().Value(), LeagueId::None);
}

TEST_F(LocalLeagueRepositoryTest, WithoutAnAccountNothingIsTouched) {
    // Without an id there is no player's key to use, so reading and writing both throw instead of
    // falling back to a shared one.
    account_->id.reset();
    EXPECT_THROW(repository_.GetCurrent(), System::InvalidOperationException);
    EXPECT_THROW(repository_.SetCurrent(LeagueId::Gold), System::InvalidOperationException);
}

}  // namespace
}  // namespace Norvale::Features::Leagues
