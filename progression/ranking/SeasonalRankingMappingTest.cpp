/*
 * Checks how a JSON ranking reply turns into the domain's seasonal ranking, and which replies are
 * refused. Reply builds one complete reply out of Row entries, the tests alter copies of it, and
 * Map hands it to the mapper as text, so parsing is exercised together with mapping. The expected
 * values are worked out from those sample numbers, so a change to Row or Reply shifts assertions
 * in several tests. Status and tier conversion are also called directly where the message or the
 * letter case matters.
 */
#include "platform_if/runtime/Exceptions.h"
#include "progression/ranking/Infrastructure/SeasonalRankingMapper.h"
#include "progression/ranking/Infrastructure/TierMapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Norvale::Features::Ranking::Infrastructure {
namespace {

using Core::Domain::RankingTier;
using Core::Domain::SeasonStatus;
using ::testing::ElementsAre;

// Name and score derive from the id, so a row can still be recognised after sorting: id 41 gives
// the name P41 and the score 410.
nlohmann::json Row(int position, std::int64_t id, const std::string& tier = "GOLD") {
    return {{"position", position},
            {"player", {{"id", id}, {"facebook_id", ""}, {"name", "P" + std::to_string(id)}}},
            {"score", 10 * id},
            {"tier", tier},
            {"league_name", "Rookie"}};
}

// The rows are out of order and two share position 4, which makes the sorting visible. GOLD has
// two RIGHT_ANSWERS amounts, STONE has none, and SILVER and BRONZE have no entry, so the reward
// lookup can be tested for each of these situations.
nlohmann::json Reply() {
    return {{"season_id", 7},
            {"status", "IN_PROGRESS"},
            {"server_time_in_millis", 1000},
            {"finish_date", 5000},
            {"tier_rewards",
             {{{"tier", "GOLD"},
               {"rewards",
                {{{"type", "COINS"}, {"amount", 9}},
                 {{"type", "RIGHT_ANSWERS"}, {"amount", 4}},
                 {{"type", "RIGHT_ANSWERS"}, {"amount", 8}}}}},
              {{"tier", "STONE"}, {"rewards", {{{"type", "COINS"}, {"amount", 9}}}}}}},
            {"positions", {Row(3, 30), Row(1, 10), Row(4, 41, "SILVER"), Row(2, 20), Row(4, 42)}}};
}

Core::Domain::SeasonalRankingPtr Map(const nlohmann::json& reply) {
    return SeasonalRankingMapper::FromReplyText(reply.dump());
}

TEST(SeasonalRankingMapping, AWholeReplyBecomesTheRanking) {
    const auto ranking = Map(Reply());
    const auto& season = ranking->Season();
    EXPECT_EQ(season.SeasonId(), 7);
    EXPECT_EQ(season.SeasonStatus(), SeasonStatus::InProgress);
    EXPECT_EQ(season.SeasonEndTime(), (Core::Domain::SeasonEndTime{1000, 5000}));
    // The first right-answer reward counts; coins are the tier's fixed amount, never the reply's.
    EXPECT_EQ(season.GetTierReward(RankingTier::Gold), (Core::Domain::Reward{4, 300}));
    // STONE lists just 9 coins; without a RIGHT_ANSWERS entry the first number is 0, and the 9 is
    // ignored.
    EXPECT_EQ(season.GetTierReward(RankingTier::Stone), (Core::Domain::Reward{0, 0}));
    // A tier that the reply leaves out throws instead of giving a zero reward.
    EXPECT_THROW(season.GetTierReward(RankingTier::Silver), System::KeyNotFoundException);

    std::vector<std::int64_t> ids;
    for (const auto& row : ranking->RankingPositions()) ids.push_back(row.User().UserId().Id());
    // Stable: the two rows numbered 4 keep the reply's order.
    EXPECT_THAT(ids, ElementsAre(10, 20, 30, 41, 42));
    // Index 3 holds the first of the two rows numbered 4, which is id 41.
    const auto& fourth = ranking->RankingPositions()[3];
    EXPECT_EQ(fourth.Position(), 4);
    EXPECT_EQ(fourth.Trophies(), 410);
    EXPECT_EQ(fourth.Tier(), RankingTier::Silver);
    EXPECT_EQ(fourth.User().DisplayName(), "P41");
    EXPECT_FALSE(fourth.User().SocialId().HasValue());
    EXPECT_TRUE(fourth.Is(Application::UserId(41)));
}

TEST(SeasonalRankingMapping, StatusesAndTiersMapExactly) {
    const std::vector<std::pair<std::string, SeasonStatus>> statuses = {
        {"PENDING_JOIN", SeasonStatus::PendingJoin},
        {"IN_PROGRESS", SeasonStatus::InProgress},
        {"PENDING_COLLECT", SeasonStatus::PendingCollect}};
    for (const auto& [text, status] : statuses) {
        auto reply = Reply();
        reply["status"] = text;
        EXPECT_EQ(Map(reply)->Season().SeasonStatus(), status) << text;
    }
    // The message is checked as well as the type, hence the try block; FAIL ends the test if
    // nothing is thrown.
    try {
        SeasonalRankingMapper::ToSeasonStatus(Functional::Maybe::ToMaybe(std::string("FINISHED")));
        FAIL();
    } catch (const System::ArgumentOutOfRangeException& error) {
        EXPECT_STREQ(error.what(), "Game status FINISHED not recognized");
    }
    EXPECT_EQ(TierMapper::ToRankingTier("BRONZE"), RankingTier::Bronze);
    // Tier values are case-sensitive, unlike the member names in the next test.
    EXPECT_THROW(TierMapper::ToRankingTier("gold"), System::ArgumentOutOfRangeException);
}

TEST(SeasonalRankingMapping, SocialIdAndMissingMembers) {
    auto reply = Reply();
    reply["positions"] = {Row(1, 10)};
    reply["positions"][0]["player"]["facebook_id"] = "123";
    reply["positions"][0]["player"]["Name"] = "Upper";  // matched without regard to case
    reply["positions"][0]["player"].erase("name");
    reply["positions"][0]["extra"] = {1, 2};
    // A missing season_id is tolerated and reads as 0, while a missing status rejects the reply.
    reply.erase("season_id");
    const auto ranking = Map(reply);
    EXPECT_EQ(ranking->Season().SeasonId(), 0);
    const auto& user = ranking->RankingPositions()[0].User();
    ASSERT_TRUE(user.SocialId().HasValue());
    EXPECT_EQ(user.SocialId().Value().FacebookId(), "123");
    EXPECT_EQ(user.DisplayName(), "Upper");

    // An empty array is a valid ranking without rows; a missing array, or an object in its place,
    // is refused.
    reply["positions"] = nlohmann::json::array();
    EXPECT_TRUE(Map(reply)->RankingPositions().empty());
}

TEST(SeasonalRankingMapping, FaultyRepliesAreRejected) {
    // Starts from a fresh valid reply each time, so a case built with it has a single change and
    // doesn't inherit another's.
    const auto with = [](auto change) {
        auto reply = Reply();
        change(reply);
        return reply.dump();
    };
    // The position 4294967296 is 2^32, which would turn into 0 if cut to 32 bits, so it must be
    // refused, not narrowed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "{\"season_id\": "},
        {"not an object", "[1, 2]"},
        {"unknown status", with([](auto& r) { r["status"] = "FINISHED"; })},
        {"no status", with([](auto& r) { r.erase("status"); })},
        {"lower-case tier", with([](auto& r) { r["positions"][0]["tier"] = "gold"; })},
        {"unknown reward tier", with([](auto& r) { r["tier_rewards"][0]["tier"] = "WOOD"; })},
        {"duplicate tier", with([](auto& r) { r["tier_rewards"][1]["tier"] = "GOLD"; })},
        {"no tier_rewards", with([](auto& r) { r.erase("tier_rewards"); })},
        {"no positions", with([](auto& r) { r.erase("positions"); })},
        {"reward without rewards", with([](auto& r) { r["tier_rewards"][0].erase("rewards"); })},
        {"position without player", with([](auto& r) { r["positions"][0].erase("player"); })},
        {"text for a number", with([](auto& r) { r["season_id"] = "seven"; })},
        {"object for an array", with([](auto& r) { r["positions"] = nlohmann::json::object(); })},
        {"position past 32 bits",
         with([](auto& r) { r["positions"][0]["position"] = 4294967296LL; })},
        {"number past 64 bits", R"({"season_id": 123456789012345678901234567890})"},
    };
    // Any standard exception counts as a rejection; callers can't rely on one particular type from
    // these cases.
    for (const auto& [name, text] : cases) {
        EXPECT_THROW(SeasonalRankingMapper::FromReplyText(text), std::exception) << name;
    }
}

TEST(SeasonalRankingMapping, TenThousandPositionsJustWork) {
    auto reply = Reply();
    reply["positions"] = nlohmann::json::array();
    // Rows go in from last to first, so the whole list has to be reordered before place 1 leads.
    for (int place = 10000; place >= 1; --place) reply["positions"].push_back(Row(place, place));
    const auto ranking = Map(reply);
    ASSERT_EQ(ranking->RankingPositions().size(), 10000u);
    EXPECT_EQ(ranking->RankingPositions().front().Position(), 1);
    EXPECT_EQ(ranking->RankingPositions().back().Position(), 10000);
}

}  // namespace
}  // namespace Norvale::Features::Ranking::Infrastructure
