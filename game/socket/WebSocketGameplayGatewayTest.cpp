/*
 * Drives a real gateway against the race test host's room, which accepts or refuses the socket,
 * records what it receives and sends scripted texts. The fixture hooks the console log and
 * registers callbacks that append each event to a vector, so a test acts, waits with `RunUntil`
 * and compares the vectors, the log lines and the room's own record. Network steps are awaited on
 * a condition, while the silence limit is reached by moving the host's clock in one-second steps.
 * Log lines and vectors accumulate over a whole test, so every expected count is a total since its
 * start.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "game/socket/WebSocketGameplayGateway.h"
#include "platform_if/log/ConsoleLog.h"
#include "testing/AllocationCounter.h"
#include "testing/DeviceScope.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/RaceTestHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::Infrastructure {
namespace {

using namespace Core::Domain::Events;
using Functional::Maybe::Maybe;
using testing::ElementsAre;
using testing::HasSubstr;

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "<none>";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

// The console's info lines, as the log hook hands them over.
class ConsoleLines {
  public:
    // The hook is the last member, so the mutex and the vector exist before the first message can
    // arrive, and it is destroyed before them.
    ConsoleLines()
        : hook_(Engine::ConsoleLog::Subscribe([this](const Engine::LogMessage& message) {
              std::lock_guard lock(mutex_);
              lines_.push_back(message.Text);
          })) {}

    // Returns copies taken under the lock, so a caller can walk them while new lines come in. An
    // empty prefix matches every line, which the tests use to search the whole log.
    std::vector<std::string> StartingWith(const std::string& prefix) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> found;
        for (const auto& line : lines_) {
            // Searching backwards from position 0 can only match at the start of the line.
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Engine::LogHookSubscription hook_;
};

// Members are built in declaration order: the host and the registry come before the gateway, and
// the constructor body runs last, when it can register the clock and the callbacks.
class WebSocketGameplayGatewayTest : public testing::Test {
  protected:
    WebSocketGameplayGatewayTest() {
        host.Room().SetSilent(true);
        Application::DependencyManager::Register<Application::ServerClockService>();
        // Fixes the server's time, so a question's deadline gives an exact time left.
        Application::DependencyManager::Resolve<Application::ServerClockService>()->SetServerMillis(
            1'700'000'000'000);
        gateway.RegisterCallbacks(
            [this](const RoomStatusEvent& event) { rooms.push_back(event); },
            [this](const CountdownEvent& event) { countdowns.push_back(event); },
            [this](const NewQuestionEvent& event) { questions.push_back(event); },
            [this](const GameStatusEvent& event) { statuses.push_back(event); },
            [this](const SocketErrorEvent& event) { errors.push_back(event); },
            [this](std::exception_ptr reason) { disconnects.push_back(MessageOf(reason)); },
            [this](std::exception_ptr error) { nonCritical.push_back(MessageOf(error)); });
    }

    // Waits until the log holds exactly one connected line. After an earlier connection in the
    // same test that line is already there, so a second call does not wait for the new connection
    // and the test must wait for two lines itself.
    void ConnectAndWait() {
        gateway.Connect();
        ASSERT_TRUE(
            host.RunUntil([&] { return lines.StartingWith("[Websocket Connected]").size() == 1; }));
    }

    // The room's view of the newest connection; false when there has been none.
    bool Open() {
        const auto connections = host.Room().Connections();
        return !connections.empty() && connections.back()["open"].get<bool>();
    }

    Testing::RaceTestHost host;
    Application::ScopedDependencyRegistry registry;
    Testing::DeviceScope device{"es_AR.UTF-8"};
    ConsoleLines lines;
    // The stored account supplies the id 42 and the cookie that the header test expects.
    std::shared_ptr<Norvale::Testing::MemoryUserDetailsRepository> account = [] {
        auto stored = std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
        stored->Set(Application::UserDetails(Application::UserId(42), "Racer12345",
                                             Functional::Maybe::Nothing, "sid=abc"));
        return stored;
    }();
    WebSocketGameplayGateway gateway{std::make_shared<Application::ServerEndpoints>(
                                         std::make_shared<Application::VantaLocalStorage>()),
                                     account};

    // Filled only by the gateway's callbacks, in order of arrival.
    std::vector<RoomStatusEvent> rooms;
    std::vector<CountdownEvent> countdowns;
    std::vector<NewQuestionEvent> questions;
    std::vector<GameStatusEvent> statuses;
    std::vector<SocketErrorEvent> errors;
    std::vector<std::string> disconnects;
    std::vector<std::string> nonCritical;
};

TEST_F(WebSocketGameplayGatewayTest, OpensWithTheFiveHeadersInOrderAndNeverLogsThem) {
    ConnectAndWait();
    const auto connections = host.Room().Connections();
    std::vector<std::pair<std::string, std::string>> headers;
    for (const auto& header : connections.back()["headers"]) {
        headers.emplace_back(header[0].get<std::string>(), header[1].get<std::string>());
    }
    // After the upgrade's own five.
    ASSERT_EQ(headers.size(), 10u);
    // The order matters as well as the values: `ElementsAre` compares position by position, from
    // the sixth header on.
    EXPECT_THAT(std::vector(headers.begin() + 5, headers.end()),
                ElementsAre(std::pair{std::string("Cookie"), std::string("sid=abc")},
                            std::pair{std::string("player-id"), std::string("42")},
                            std::pair{std::string("tag"), std::string("ENRFOC_RSEHVP_PDVSGQKRK")},
                            std::pair{std::string("Norv-Agent"),
                                      std::string("1|And-And|Pixel 7|0|Android OS 13 / API-33|0|"
                                                  "1.0.0|es-AR|es-AR|AR|1")},
                            std::pair{std::string("X-Accept-Version"), std::string("2")}));
    EXPECT_THAT(lines.StartingWith("=== Connecting"),
                ElementsAre("=== Connecting with id :42 to wss://" + host.SocketHost()));
    // Goes through the whole log, not only the connecting line, so the session cookie may not turn
    // up in any message.
    for (const auto& line : lines.StartingWith(""))
        EXPECT_THAT(line, testing::Not(HasSubstr("sid=abc")));
    gateway.Disconnect(nullptr);
}

TEST_F(WebSocketGameplayGatewayTest, DispatchesEachServerMessageToItsCallback) {
    ConnectAndWait();
    host.Room().Send(R"({"connection_id":5,"type":"ROOM_STATUS","data":{"players":[)"
                     R"({"id":42,"facebook_id":"","name":"You","score":120}]}})");
    host.Room().Send(R"({"connection_id":5,"type":"COUNTDOWN"})");
    host.Room().Send(R"({"connection_id":5,"type":"NEW_QUESTION","data":{"id":57,"text":"Q?",)"
                     R"("answers":[{"id":1,"text":"A"},{"id":2,"text":"B"}],)"
                     R"("time_to_answer_millis":1700000010500,"category":3}})");
    host.Room().Send(R"({"connection_id":5,"type":"GAME_STATUS","data":{"correct_answer":1,)"
                     R"("players":{"remaining":[],"eliminated":[]},"answer_selected_count":[],)"
                     R"("is_finished":true}})");
    host.Room().SendError("4005");
    // Waiting for the last message is enough: one connection delivers in order, so the four before
    // it have been dispatched by then.
    ASSERT_TRUE(host.RunUntil([&] { return errors.size() == 1; }));
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].Players[0].User.UserId(), Application::UserId(42));
    ASSERT_EQ(countdowns.size(), 1u);
    // The countdown text carries no data, so the 3000 ms do not come from the message.
    EXPECT_EQ(countdowns[0].MillisecondsLeft, 3000);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].GameId, 5);
    // The deadline 1,700,000,010,500 less the server clock's 1,700,000,000,000 leaves 10,500 ms,
    // which is 10.5 s.
    EXPECT_FLOAT_EQ(questions[0].SecondsToAnswer, 10.5f);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_TRUE(statuses[0].IsFinished);
    EXPECT_EQ(errors[0].GetErrorMeaning(), "Player already lost");
    EXPECT_TRUE(nonCritical.empty());
    gateway.Disconnect(nullptr);
    // A null reason still reaches the disconnect callback, once.
    EXPECT_THAT(disconnects, ElementsAre("<none>"));
}

TEST_F(WebSocketGameplayGatewayTest, UndecodableTextsAreNonCriticalAndTheConnectionStays) {
    ConnectAndWait();
    // The texts break at different depths: no JSON at all, a root that is not an object, data
    // without its fields, and data that is a number.
    for (const char* text :
         {"not json", "[1,2]", R"({"type":"ROOM_STATUS","data":{}})",
          R"({"type":"GAME_STATUS","data":{"players":{"remaining":[]},)"
          R"("answer_selected_count":[]}})",
          R"({"type":"ERROR","data":{}})", R"({"type":"ROOM_STATUS","data":7})"}) {
        host.Room().Send(text);
    }
    // Six texts must give six errors, so a bad text neither goes unreported nor stops the ones
    // after it from being read.
    ASSERT_TRUE(host.RunUntil([&] { return nonCritical.size() == 6; }));
    EXPECT_TRUE(rooms.empty() && statuses.empty() && errors.empty());
    EXPECT_TRUE(Open());
    gateway.Disconnect(nullptr);
}

TEST_F(WebSocketGameplayGatewayTest, TheWatchdogClosesAfterStrictlyMoreThan25SecondsOfSilence) {
    ConnectAndWait();
    // Exactly 25 s of silence is still allowed; the next one-second step makes it 26 and closes
    // the connection.
    host.AdvanceTime(std::chrono::seconds(25), std::chrono::seconds(1));
    EXPECT_TRUE(disconnects.empty());
    host.AdvanceTime(std::chrono::seconds(1), std::chrono::seconds(1));
    EXPECT_THAT(disconnects, ElementsAre("Timeout. Didn't receive any message for 25 seconds"));
    // The callback has already run here; the room learns of the closing later, so this has to be
    // awaited.
    ASSERT_TRUE(host.RunUntil([&] { return !Open(); }));
}

TEST_F(WebSocketGameplayGatewayTest, DecodedMessagesRefreshTheWatchdogButBlankAndBadTextsDoNot) {
    ConnectAndWait();
    host.AdvanceTime(std::chrono::seconds(20), std::chrono::seconds(1));
    host.Room().Send(R"({"type":"GAME_FINISHED","data":{}})");
    // Waits for the message to be logged before the clock moves on, otherwise the silence could be
    // counted from the wrong moment.
    ASSERT_TRUE(
        host.RunUntil([&] { return lines.StartingWith("[Websocket Message] ").size() == 1; }));
    // It is now 40 s since the connection opened but only 20 s since the last decoded message, so
    // the gateway stays connected.
    host.AdvanceTime(std::chrono::seconds(20), std::chrono::seconds(1));
    EXPECT_TRUE(disconnects.empty());
    host.Room().Send("   ");
    host.Room().Send("garbage");
    ASSERT_TRUE(
        host.RunUntil([&] { return lines.StartingWith("[Websocket Message] ").size() == 3; }));
    // 20 + 6 = 26 s since the decoded message. Had the blank or the bad text counted, the silence
    // would be only 6 s and nothing would close.
    host.AdvanceTime(std::chrono::seconds(6), std::chrono::seconds(1));
    EXPECT_THAT(disconnects, ElementsAre("Timeout. Didn't receive any message for 25 seconds"));
    // The one error is for "garbage"; the blank text is skipped without a report.
    EXPECT_EQ(nonCritical.size(), 1u);
}

TEST_F(WebSocketGameplayGatewayTest, ClientMessagesGoOutCompactAndAreLoggedAsTheyStart) {
    ConnectAndWait();
    // The selected answer comes first and the question second. Both are 64-bit integers, so
    // swapping them would still compile, and only the expected text below shows it.
    gateway.AnswerQuestion(2, 57);
    gateway.RightAnswer(57);
    ASSERT_TRUE(
        host.RunUntil([&] { return lines.StartingWith("[Websocket Message sent] ").size() == 2; }));
    EXPECT_THAT(
        lines.StartingWith("[Websocket Message sent] "),
        ElementsAre(
            R"([Websocket Message sent] {"type":"ANSWER_QUESTION","data":{"selected_answer":2,"question_id":57}})",
            R"([Websocket Message sent] {"type":"RIGHT_ANSWER","data":{"question_id":57}})"));
    // The log line is written when a send starts, so the frames' arrival at the room is awaited
    // separately. Each text is far below 1024 bytes and takes one frame.
    ASSERT_TRUE(host.RunUntil([&] {
        const auto connections = host.Room().Connections();
        return connections.back()["frames"].size() == 2;
    }));
    const auto connections = host.Room().Connections();
    EXPECT_EQ(connections.back()["frames"][0]["text"],
              R"({"type":"ANSWER_QUESTION","data":{"selected_answer":2,"question_id":57}})");
    gateway.Disconnect(nullptr);
}

// A send on a socket that is gone is logged as sent, and its failure goes to the engine's error
// log: the race is not told.
TEST_F(WebSocketGameplayGatewayTest, ASendWithoutConnectionGoesToTheEngineErrorLog) {
    // Sent before any connection was made; the second send below comes after the connection has
    // ended. Both must behave alike.
    gateway.AnswerQuestion(1, 1);
    ConnectAndWait();
    gateway.Disconnect(nullptr);
    gateway.RightAnswer(3);
    // Checked without waiting: a wrapper that has no socket fails the send inside the call.
    EXPECT_THAT(host.UnhandledErrors(), ElementsAre(HasSubstr("Connection is not open."),
                                                    HasSubstr("Connection is not open.")));
    EXPECT_TRUE(nonCritical.empty());
    EXPECT_THAT(
        lines.StartingWith("[Websocket Message sent] "),
        ElementsAre(
            R"([Websocket Message sent] {"type":"ANSWER_QUESTION","data":{"selected_answer":1,"question_id":1}})",
            R"([Websocket Message sent] {"type":"RIGHT_ANSWER","data":{"question_id":3}})"));
}

// What the server sends reaches the log with its control characters escaped: no line of it can
// pass for one of ours.
TEST_F(WebSocketGameplayGatewayTest, ServerTextsCannotForgeALogLine) {
    ConnectAndWait();
    const std::string line = "[INFO] [Autopilot] back on the dashboard";
    // In this raw string the `\n` is a backslash and an n, which JSON decoding turns into a real
    // line break inside the type. The second text carries a real line break from the start, so
    // both the raw and the decoded route into the log are tried.
    host.Room().Send(R"({"type":"NO_SUCH_TYPE\n)" + line + R"("})");
    host.Room().Send("not json\n" + line);
    ASSERT_TRUE(
        host.RunUntil([&] { return lines.StartingWith("[Websocket Message] ").size() == 2; }));
    // Only the text that is not JSON counts as an error; the unknown type is just logged.
    ASSERT_TRUE(host.RunUntil([&] { return nonCritical.size() == 1; }));
    for (const auto& logged : lines.StartingWith("")) {
        EXPECT_EQ(logged.find('\n'), std::string::npos) << logged;
    }
    EXPECT_THAT(lines.StartingWith("Unknown server message: "),
                ElementsAre("Unknown server message: NO_SUCH_TYPE\\n" + line));
    // The first text shows its JSON escape unchanged, since it held no control character; in the
    // second the real line break has become a backslash and an n.
    EXPECT_THAT(lines.StartingWith("[Websocket Message] "),
                ElementsAre(R"([Websocket Message] {"type":"NO_SUCH_TYPE\n)" + line + R"("})",
                            "[Websocket Message] not json\\n" + line));
    gateway.Disconnect(nullptr);
}

// A room of 75,000 players in about 1 MB, under the message limit: no race holds so many, so it
// is refused and logged, and reading it stops at the first player too many rather than building
// them all.
TEST_F(WebSocketGameplayGatewayTest, ARoomOfMorePlayersThanARaceHoldsIsRefusedCheaply) {
    ConnectAndWait();
    host.Room().SendRoomOf(75'000);
    bool refused = false;
    // Counts every allocation made while waiting, including those for receiving and parsing the
    // message.
    const long allocations = Norvale::Testing::AllocationsOf(
        [&] { refused = host.RunUntil([&] { return nonCritical.size() == 1; }); });
    ASSERT_TRUE(refused);
    // 20,000 is far below 75,000, so even one allocation per player would fail here.
    EXPECT_LT(allocations, 20'000);
    EXPECT_TRUE(rooms.empty());
    EXPECT_THAT(nonCritical[0], HasSubstr("more than 100 elements"));
    EXPECT_EQ(lines.StartingWith("[Websocket Non-critical error] ").size(), 1u);
    // An oversized room costs only that message, unlike an oversized text, which ends the
    // connection.
    EXPECT_TRUE(Open());
    gateway.Disconnect(nullptr);
}

// A message over the 1 MiB limit: the client answers Close 1009 and the race ends at once, with
// that reason.
TEST_F(WebSocketGameplayGatewayTest, AMessageOverTheLimitEndsTheRaceAtOnce) {
    ConnectAndWait();
    // 1,048,576 + 16 = 1,048,592, just past the limit.
    host.Room().SendFilled((1u << 20) + 16);
    ASSERT_TRUE(host.RunUntil([&] { return !disconnects.empty(); }));
    EXPECT_THAT(disconnects, ElementsAre(HasSubstr("status 1009")));
    // Also guards against the end being reported twice, once for the limit and once for the
    // closing.
    EXPECT_EQ(lines.StartingWith("[Websocket Disconnected]").size(), 1u);
}

TEST_F(WebSocketGameplayGatewayTest, AFailedConnectReportsTheErrorAndStopsItsWatchdog) {
    host.Room().Refuse(403);
    gateway.Connect();
    ASSERT_TRUE(host.RunUntil([&] { return disconnects.size() == 1; }));
    EXPECT_THAT(disconnects[0], HasSubstr("handshake was refused"));
    EXPECT_EQ(lines.StartingWith("[Websocket Connection error] ").size(), 1u);
    // 30 s is past the limit, so a watchdog still running would add a second disconnect.
    host.AdvanceTime(std::chrono::seconds(30), std::chrono::seconds(1));
    EXPECT_EQ(disconnects.size(), 1u);
}

TEST_F(WebSocketGameplayGatewayTest, AServerCloseAndADropEachReachOnDisconnectOnce) {
    ConnectAndWait();
    host.Room().Close();
    ASSERT_TRUE(host.RunUntil([&] { return disconnects.size() == 1; }));
    EXPECT_EQ(disconnects[0], "Socket closed");
    ConnectAndWait();
    // Needed because the first connection's line already satisfied the wait inside
    // `ConnectAndWait`; without it the drop could come before the new connection is up.
    ASSERT_TRUE(
        host.RunUntil([&] { return lines.StartingWith("[Websocket Connected]").size() == 2; }));
    host.Room().Drop();
    ASSERT_TRUE(host.RunUntil([&] { return disconnects.size() == 2; }));
    // After the drop the watchdog must be stopped too, or the count would reach 3.
    host.AdvanceTime(std::chrono::seconds(30), std::chrono::seconds(1));
    EXPECT_EQ(disconnects.size(), 2u);
}

TEST_F(WebSocketGameplayGatewayTest, ConnectClosesAStillOpenEarlierConnectionQuietly) {
    ConnectAndWait();
    gateway.Connect();
    ASSERT_TRUE(
        host.RunUntil([&] { return lines.StartingWith("[Websocket Connected]").size() == 2; }));
    const auto connections = host.Room().Connections();
    ASSERT_EQ(connections.size(), 2u);
    // The first connection must really end at the room, not just be forgotten by the gateway.
    ASSERT_TRUE(host.RunUntil([&] { return !host.Room().Connections()[0]["open"].get<bool>(); }));
    EXPECT_TRUE(disconnects.empty());
    gateway.Disconnect(nullptr);
    // One entry for two connections: only the explicit disconnect of the second is reported.
    EXPECT_EQ(disconnects.size(), 1u);
}

TEST_F(WebSocketGameplayGatewayTest, ConnectWithoutAStoredAccountFailsBeforeAnyConnection) {
    account->Clear();
    // The exception comes straight out of `Connect`, not through the disconnect callback, and the
    // room has seen no attempt.
    EXPECT_THROW(gateway.Connect(), System::InvalidOperationException);
    EXPECT_TRUE(host.Room().Connections().empty());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Infrastructure
