/*
 * Checks the race's value types on their own, without a connection or a service: how ids, players
 * and rooms compare, how the end of a race is turned into correct answers and coins, and how error
 * codes become texts. Two small builders, Racer and Status, make the players and statuses that the
 * cases feed into GameEndedEvent. The last test sends the events through JSON text and through a
 * real bus, since subscribers receive decoded copies rather than the published object.
 */
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "core/json/JsonRecord.h"
#include "core/json/JsonText.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Domain/Events/SocketErrorEvent.h"

#include <gtest/gtest.h>

namespace Norvale::Features::Gameplay::Core::Domain {
namespace {

using namespace Events;
using Application::User;
using Application::UserId;
using Functional::Maybe::Nothing;

// The default name serves the cases where only the id and the trophies matter.
Player Racer(std::int64_t id, std::int64_t trophies, const std::string& name = "R") {
    return {User(UserId(id), Nothing, name), trophies};
}

// Leaves the game id, the correct answer and the answer counts at their defaults; a test that
// needs them sets them afterwards.
GameStatusEvent Status(std::vector<Player> eliminated, std::vector<Player> remaining,
                       bool finished) {
    GameStatusEvent status;
    status.EliminatedPlayers = std::move(eliminated);
    status.RemainingPlayers = std::move(remaining);
    status.IsFinished = finished;
    return status;
}

TEST(RaceValuesTest, AnAnswerIdEqualsItsNumberAndOnlyThat) {
    const AnswerId three(3);
    EXPECT_EQ(three, AnswerId(3));
    EXPECT_EQ(three, 3);
    EXPECT_NE(three, AnswerId(4));
    // An empty Maybe differs from one that holds an id, so "no answer chosen" is not mistaken for
    // an answer.
    EXPECT_FALSE(Functional::Maybe::Maybe<AnswerId>() == Functional::Maybe::ToMaybe(three));
}

TEST(RaceValuesTest, PlayersAndRoomsCompareByValueAndOrder) {
    // Same id and trophies under different names: the name does not count towards equality.
    EXPECT_EQ(Racer(1, 10, "A"), Racer(1, 10, "B"));
    EXPECT_NE(Racer(1, 10), Racer(1, 11));
    EXPECT_EQ((RoomStatusEvent{{Racer(1, 1), Racer(2, 2)}}),
              (RoomStatusEvent{{Racer(1, 1), Racer(2, 2)}}));
    // The same two players in the other order make a different room, because the lists compare
    // element by element.
    EXPECT_NE((RoomStatusEvent{{Racer(1, 1), Racer(2, 2)}}),
              (RoomStatusEvent{{Racer(2, 2), Racer(1, 1)}}));
}

TEST(RaceValuesTest, CorrectQuestionsAndCoinsOfTheRaceEnd) {
    struct Case {
        const char* name;
        bool eliminated;
        bool finished;
        int round;
        int correct;
        std::int64_t coins;
    };
    const UserId me(42);
    // One round is taken off for an elimination or an unfinished race. Eliminated in round 7 gives
    // 7 - 1 = 6 correct and 60 coins; a race ended in round 0 would give -1 and is held at 0.
    for (const auto& c : {Case{"eliminated in round 1", true, true, 1, 0, 0},
                          Case{"ended before any question", true, false, 0, 0, 0},
                          Case{"survived a finished race of 7", false, true, 7, 7, 70},
                          Case{"eliminated in round 7", true, true, 7, 6, 60},
                          Case{"unfinished, not eliminated", false, false, 4, 3, 30}}) {
        SCOPED_TRACE(c.name);
        // Player 42 stands on just one of the two lists, so the event has to work out the
        // elimination from the status itself.
        auto status = c.eliminated ? Status({Racer(42, 5)}, {}, c.finished)
                                   : Status({}, {Racer(42, 5)}, c.finished);
        const GameEndedEvent ended(Actions::GameResult::Won, status, me, c.round);
        EXPECT_EQ(ended.CorrectQuestions, c.correct);
        EXPECT_EQ(ended.TotalCoinsReward, c.coins);
    }
}

TEST(RaceValuesTest, TheCoinRewardIsTenACorrectAnswerAndNothingForLess) {
    using Inventory::Core::Services::CoinsRewardsService;
    EXPECT_EQ(CoinsRewardsService::RewardForTotalCorrectQuestions(1), 10);
    EXPECT_EQ(CoinsRewardsService::RewardForTotalCorrectQuestions(0), 0);
    EXPECT_EQ(CoinsRewardsService::RewardForTotalCorrectQuestions(-1), 0);
    // 2147483647 * 10 = 21474836470 does not fit 32 bits, so this fails if the product is ever
    // computed in 32-bit arithmetic.
    EXPECT_EQ(CoinsRewardsService::RewardForTotalCorrectQuestions(INT32_MAX), 21474836470);
}

TEST(RaceValuesTest, FindPlayerPrefersTheEliminatedEntry) {
    // Player 42 is on both lists with different trophies, so the value found tells which list was
    // searched first: 1 for the eliminated, 2 for the remaining.
    const GameEndedEvent ended(Actions::GameResult::Lost,
                               Status({Racer(42, 1)}, {Racer(42, 2), Racer(7, 3)}, true),
                               UserId(42), 2);
    EXPECT_EQ(ended.FindPlayer(UserId(42)).Value().Trophies, 1);
    EXPECT_EQ(ended.FindPlayer(UserId(7)).Value().Trophies, 3);
    EXPECT_TRUE(ended.FindPlayer(UserId(8)).IsNothing());
}

TEST(RaceValuesTest, ErrorMeanings) {
    EXPECT_EQ(SocketErrorEvent("4000").GetErrorMeaning(), "Room is full");
    EXPECT_EQ(SocketErrorEvent("4011").GetErrorMeaning(), "Right Answer error");
    EXPECT_EQ(SocketErrorEvent("4020").GetErrorMeaning(), "Booster error");
    // Near misses of the table: no text, the number after the last code, a prefix of a code,
    // letters, and a valid code behind a space.
    for (const char* code : {"", "4021", "400", "ABC", " 4000"}) {
        EXPECT_EQ(SocketErrorEvent(code).GetErrorMeaning(), "Unknown") << code;
    }
    EXPECT_STREQ(SocketErrorEvent::Topic, "SocketError");
}

TEST(RaceValuesTest, EventsTravelTheBusAsCamelCaseJson) {
    // Eliminated in round 3, so 2 correct answers and the 20 coins looked for in the text below.
    GameEndedEvent ended(Actions::GameResult::Lost, Status({Racer(42, 1, "Me")}, {}, true),
                         UserId(42), 3);
    ended.LastGameStatus.AnswerSelectedCount = {{AnswerId(2), 5}};
    const auto text = Json::WriteText(Json::Encode(ended));
    EXPECT_NE(text.find(R"("totalCoinsReward":20)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("displayName":"Me")"), std::string::npos) << text;
    const auto back = Json::Decode<GameEndedEvent>(Json::ParseText(text));
    EXPECT_EQ(back.CorrectQuestions, 2);
    EXPECT_EQ(back.LastGameStatus.EliminatedPlayers, ended.LastGameStatus.EliminatedPlayers);
    EXPECT_EQ(back.LastGameStatus.AnswerSelectedCount, ended.LastGameStatus.AnswerSelectedCount);
    EXPECT_EQ(back.UserId, UserId(42));

    Application::VantaApplicationEventBus bus;
    std::vector<AnswerId> selections;
    auto subscription =
        bus.Get<UserSelectedAnswerInternalEvent>(UserSelectedAnswerInternalEvent::Topic)
            .Subscribe([&](const UserSelectedAnswerInternalEvent& e) {
                selections.push_back(e.Selection);
            });
    bus.Publish(UserSelectedAnswerInternalEvent::Topic,
                UserSelectedAnswerInternalEvent{AnswerId(3)});
    // Ended before the ASSERT, whose failure would leave the test at once, and while the vector
    // the callback writes to still exists.
    subscription->Dispose();
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0], 3);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Core::Domain
