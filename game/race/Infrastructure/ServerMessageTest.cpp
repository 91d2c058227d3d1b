#include "core/json/JsonExceptions.h"
#include "game/race/Infrastructure/ClientMessages.h"
#include "game/race/Infrastructure/ServerMessage.h"
#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/log/ConsoleLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::Infrastructure {
namespace {

using namespace Core::Domain;
using namespace Core::Domain::Events;
using testing::ElementsAre;

// The server clock that each dispatch sees. Deadlines are written as this value plus an offset, so
// the expected seconds follow from the offset alone.
constexpr std::int64_t ServerNow = 1'700'000'000'000;

// What one dispatch reached: the name of each handler called, and the events.
struct Dispatched {
    // One entry per handler call, whatever its kind, so an empty list means that no handler ran.
    std::vector<std::string> calls;
    std::vector<RoomStatusEvent> rooms;
    std::vector<NewQuestionEvent> questions;
    std::vector<GameStatusEvent> statuses;
    std::vector<SocketErrorEvent> errors;
    std::vector<CountdownEvent> countdowns;
};

Dispatched Dispatch(const std::string& text) {
    Dispatched d;
    ServerMessage::Deserialize(text).ToDomainObject({[&](const RoomStatusEvent& e) {
                                                         d.calls.push_back("room");
                                                         d.rooms.push_back(e);
                                                     },
                                                     [&](const CountdownEvent& e) {
                                                         d.calls.push_back("countdown");
                                                         d.countdowns.push_back(e);
                                                     },
                                                     [&](const NewQuestionEvent& e) {
                                                         d.calls.push_back("question");
                                                         d.questions.push_back(e);
                                                     },
                                                     [&](const GameStatusEvent& e) {
                                                         d.calls.push_back("status");
                                                         d.statuses.push_back(e);
                                                     },
                                                     [&](const SocketErrorEvent& e) {
                                                         d.calls.push_back("error");
                                                         d.errors.push_back(e);
                                                     }},
                                                    [] { return ServerNow; });
    return d;
}

// The loop supplies the real time that a countdown event reads. The hook is declared last because
// its callback uses mutex and errors: they are constructed before it and destroyed after it.
class ServerMessageTest : public testing::Test {
  protected:
    // Returns a copy made under the lock, so the test compares a snapshot while the hook may still
    // add entries.
    std::vector<std::string> Errors() {
        std::lock_guard lock(mutex);
        return errors;
    }

    Host::ScopedFrameLoop loop;
    std::mutex mutex;
    std::vector<std::string> errors;
    Engine::LogHookSubscription hook =
        Engine::ConsoleLog::Subscribe([this](const Engine::LogMessage& m) {
            // Other log levels are dropped, so an empty Errors() says nothing about warnings.
            if (m.Type != Engine::LogType::Error) return;
            std::lock_guard lock(mutex);
            errors.push_back(m.Text);
        });
};

// "Connection_ID" is found through the match that ignores case, and the unknown member "extra" is
// passed over. Data of {} is present, not null. An empty object is a valid envelope too: its empty
// type would matter only on dispatch.
TEST_F(ServerMessageTest, TheEnvelopeIsReadByNameAndLeniently) {
    const auto message = ServerMessage::Deserialize(
        R"({"Connection_ID":99,"type":"GAME_FINISHED","extra":[1],"data":{}})");
    EXPECT_EQ(message.connectionId, 99);
    EXPECT_EQ(message.type, "GAME_FINISHED");
    EXPECT_FALSE(message.data.IsNull());
    const auto bare = ServerMessage::Deserialize("{}");
    EXPECT_EQ(bare.connectionId, 0);
    EXPECT_EQ(bare.type, "");
    EXPECT_TRUE(bare.data.IsNull());
}

// Each text fails in Deserialize itself, before any dispatch. The cases are empty text, a root
// that is no object, a cut-off object, a connection id of the wrong kind or too large for 64 bits
// (the limit is 9223372036854775807), data that is a list, and a byte that is not valid UTF-8.
TEST_F(ServerMessageTest, MalformedEnvelopesFailToDecode) {
    for (const char* text :
         {"", "[]", "42", "{", R"({"connection_id":"x"})", R"({"connection_id":1e40})",
          R"({"connection_id":99999999999999999999})", R"({"data":[1]})", "{\"type\":\"\xff\"}"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ServerMessage::Deserialize(text), System::FormatException);
    }
}

TEST_F(ServerMessageTest, GameFinishedCallsNothingAndLogsNothing) {
    EXPECT_TRUE(Dispatch(R"({"connection_id":99,"type":"GAME_FINISHED","data":{}})").calls.empty());
    // An empty log tells this known type apart from an unknown one, which calls no handler either.
    EXPECT_TRUE(Errors().empty());
}

// The data would be valid for ROOM_STATUS, so the lower-case type alone is what keeps the handler
// from being called.
TEST_F(ServerMessageTest, AnUnknownTypeIsOnlyLogged) {
    EXPECT_TRUE(Dispatch(R"({"type":"room_status","data":{"players":[]}})").calls.empty());
    EXPECT_THAT(Errors(), ElementsAre("Unknown server message: room_status"));
}

// The three players cover the forms of "facebook_id": empty, filled and left out. Empty and left
// out both give no social id. The third player has nothing but an id, which shows that the other
// members are optional.
TEST_F(ServerMessageTest, RoomStatusKeepsThePlayersInOrderWithTheirSocialIds) {
    const auto d = Dispatch(
        R"({"type":"ROOM_STATUS","data":{"players":[{"id":1,"facebook_id":"","name":"A","score":3},)"
        R"({"id":2,"facebook_id":"123","name":"B","score":4,"eliminated_this_round":true},{"id":3}]}})");
    // ASSERT rather than EXPECT, since the next line indexes the list and would read past its end
    // if it were empty.
    ASSERT_EQ(d.rooms.size(), 1u);
    const auto& players = d.rooms[0].Players;
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].User.UserId().Id(), 1);
    EXPECT_TRUE(players[0].User.SocialId().IsNothing());
    EXPECT_EQ(players[0].Trophies, 3);
    EXPECT_EQ(players[1].User.SocialId().Value().FacebookId(), "123");
    EXPECT_EQ(players[1].User.DisplayName(), "B");
    EXPECT_TRUE(players[2].User.SocialId().IsNothing());
}

TEST_F(ServerMessageTest, CountdownIsAlways3000MillisecondsAndTheRealTimeNow) {
    // One frame of 1500 ms moves the real time to 1.5 s. No frame runs between the two dispatches,
    // so both see the same time. The second text has data, which changes nothing.
    loop->RunFrames(1, std::chrono::milliseconds(1500));
    for (const char* text : {R"({"type":"COUNTDOWN"})", R"({"type":"COUNTDOWN","data":{"x":9}})"}) {
        const auto d = Dispatch(text);
        ASSERT_EQ(d.countdowns.size(), 1u);
        EXPECT_EQ(d.countdowns[0].MillisecondsLeft, 3000);
        EXPECT_FLOAT_EQ(d.countdowns[0].RealtimeSinceStartup, 1.5f);
    }
}

TEST_F(ServerMessageTest, SecondsToAnswerComeFromTheServerClock) {
    struct Case {
        std::int64_t offset;
        float seconds;
    };
    // With an offset of 10'500 the deadline minus ServerNow is 10500 ms, which gives 10.5 s. A
    // deadline two seconds in the past gives -2 and is not raised to 0.
    for (const auto& c : {Case{10'500, 10.5f}, Case{-2'000, -2.0f}, Case{0, 0.0f}}) {
        const auto d =
            Dispatch(R"({"connection_id":7,"type":"NEW_QUESTION","data":{"id":57,)"
                     R"("text":"Q","category":2,"answers":[{"id":1,"text":"a"},{"id":2}],)"
                     R"("time_to_answer_millis":)" +
                     std::to_string(ServerNow + c.offset) + "}}");
        ASSERT_EQ(d.questions.size(), 1u);
        const auto& event = d.questions[0];
        EXPECT_FLOAT_EQ(event.SecondsToAnswer, c.seconds);
        // The game id is the envelope's connection_id; the data itself holds none.
        EXPECT_EQ(event.GameId, 7);
        EXPECT_EQ(event.Round, 1);
        EXPECT_EQ(event.Question.Id, QuestionId(57));
        EXPECT_EQ(event.Question.Category, Category::Geography);
        ASSERT_EQ(event.Question.Answers.size(), 2u);
        // The second answer has no text and is still kept, in its place.
        EXPECT_EQ(event.Question.Answers[1].Id, 2);
    }
}

// One remaining and two eliminated players, so swapped lists would show in the sizes. The answer
// id -1 must come through as -1 although it is decoded as 32 bits and widened for the domain.
TEST_F(ServerMessageTest, GameStatusConvertsBothListsAndKeepsTheSignOfAnswerIds) {
    const auto d = Dispatch(
        R"({"connection_id":8,"type":"GAME_STATUS","data":{"correct_answer":3,"is_finished":true,)"
        R"("players":{"remaining":[{"id":1}],"eliminated":[{"id":2},{"id":3}]},)"
        R"("answer_selected_count":[{"answer_id":-1,"count":2},{"answer_id":3,"count":1}]}})");
    ASSERT_EQ(d.statuses.size(), 1u);
    const auto& status = d.statuses[0];
    EXPECT_EQ(status.GameId, 8);
    EXPECT_EQ(status.CorrectAnswerId, 3);
    EXPECT_EQ(status.RemainingPlayers.size(), 1u);
    EXPECT_EQ(status.EliminatedPlayers.size(), 2u);
    EXPECT_TRUE(status.IsFinished);
    ASSERT_EQ(status.AnswerSelectedCount.size(), 2u);
    EXPECT_EQ(status.AnswerSelectedCount[0].AnswerId, -1);
    EXPECT_EQ(status.AnswerSelectedCount[0].ToString(), "Answer: -1 Count: 2");
}

TEST_F(ServerMessageTest, ErrorCodesFromTextNumbersOrNothing) {
    // The data is spliced in right after the type, so it brings its own leading comma, and an
    // empty text leaves the member out.
    struct Case {
        std::string data;
        std::string code;
        std::string meaning;
    };
    // A number and the same digits as text give the same code. Absent and null data both give an
    // empty code, whose meaning is "Unknown".
    for (const auto& c : {Case{R"(,"data":{"code":4005})", "4005", "Player already lost"},
                          Case{R"(,"data":{"code":"4005"})", "4005", "Player already lost"},
                          Case{R"(,"data":{"code":"4011"})", "4011", "Right Answer error"},
                          Case{"", "", "Unknown"}, Case{R"(,"data":null)", "", "Unknown"}}) {
        SCOPED_TRACE(c.data);
        const auto d = Dispatch(R"({"type":"ERROR")" + c.data + "}");
        ASSERT_EQ(d.errors.size(), 1u);
        EXPECT_EQ(d.errors[0].ErrorCode, c.code);
        EXPECT_EQ(d.errors[0].GetErrorMeaning(), c.meaning);
    }
}

TEST_F(ServerMessageTest, MissingDataListsOrWrongKindsFailAndCallNothing) {
    for (
        const char* text : {
            R"({"type":"ROOM_STATUS"})",
            R"({"type":"ROOM_STATUS","data":{}})",
            R"({"type":"ROOM_STATUS","data":{"players":null}})",
            R"({"type":"ROOM_STATUS","data":{"players":{}}})",
            R"({"type":"ROOM_STATUS","data":{"players":[{"id":"x"}]}})",
            R"({"type":"NEW_QUESTION","data":{"id":1}})",
            R"({"type":"NEW_QUESTION"})",
            R"({"type":"NEW_QUESTION","data":{"answers":[],"category":99999999999}})",
            R"({"type":"GAME_STATUS","data":{"answer_selected_count":[]}})",
            R"({"type":"GAME_STATUS","data":{"players":{"eliminated":[]},"answer_selected_count":[]}})",
            R"({"type":"GAME_STATUS","data":{"players":{"eliminated":[],"remaining":[]}}})",
            R"({"type":"GAME_STATUS","data":{"players":{"eliminated":[],"remaining":[]},"answer_selected_count":[{"answer_id":3000000000}]}})",
            R"({"type":"ERROR","data":{}})",
            R"({"type":"ERROR","data":{"code":true}})",
        }) {
        SCOPED_TRACE(text);
        Dispatched d;
        EXPECT_THROW(d = Dispatch(text), System::FormatException);
        EXPECT_TRUE(d.calls.empty());
    }
}

// Whole texts are compared, so the order of members and the absence of spaces count as well.
TEST(ClientMessagesTest, CompactWithMembersInOrder) {
    EXPECT_EQ(ClientMessages::AnswerQuestion(2, 57),
              R"({"type":"ANSWER_QUESTION","data":{"selected_answer":2,"question_id":57}})");
    EXPECT_EQ(ClientMessages::RightAnswer(57),
              R"({"type":"RIGHT_ANSWER","data":{"question_id":57}})");
    // A double cannot hold 9223372036854775807 exactly, so these digits show that ids are written
    // as integers.
    EXPECT_EQ(
        ClientMessages::AnswerQuestion(-1, INT64_MAX),
        R"({"type":"ANSWER_QUESTION","data":{"selected_answer":-1,"question_id":9223372036854775807}})");
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Infrastructure
