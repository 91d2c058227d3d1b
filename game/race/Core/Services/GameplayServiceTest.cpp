/*
 * Drives the race service through the real WebSocket gateway against a test room, and checks what
 * reaches the bus and the error reporter. A test joins, lets the room send JSON messages, steps
 * frames until the expected number of events has arrived, and then compares the recorded topics,
 * payloads and reports. Because the connection works across frames, tests wait for a condition
 * rather than assume a result, and run a few extra frames where they must show that nothing more
 * happens. The last tests cover the actions built on the service, whole simulated races and the
 * module's registrations.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/errors/ErrorText.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/utils/DelayedExecutor.h"
#include "app/shared/values/ConsumeInventoryItemEvent.h"
#include "game/race/Core/Actions/AnswerQuestion.h"
#include "game/race/Core/Actions/JoinRoom.h"
#include "game/race/Core/Actions/RightAnswer.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/race/Core/Services/GameplayService.h"
#include "game/race/GameplayModule.h"
#include "game/socket/WebSocketGameplayGateway.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/websocket/ClientWebSocket.h"
#include "testing/DeviceScope.h"
#include "testing/GatewayTestSupport.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/RaceTestHost.h"
#include "testing/RecordingMetricsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::Core::Services {
namespace {

using namespace Domain::Events;
using Application::Errors::ExceptionType;
using Application::Testing::Report;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture records just these topics, so an exact list of published events speaks for these and
// no others.
constexpr const char* Topics[] = {RoomStatusEvent::Topic,
                                  CountdownEvent::Topic,
                                  NewQuestionEvent::Topic,
                                  GameStatusEvent::Topic,
                                  GameEndedEvent::Topic,
                                  DisconnectEvent::Topic,
                                  Application::ConsumeInventoryItemEvent::Topic};

// The connection id becomes the event's GameId and so steers the round count. The deadline lies 10
// seconds after the server time the fixture sets, 1700000010000 against 1700000000000 ms.
std::string Question(std::int64_t connection, std::int64_t id) {
    return R"({"connection_id":)" + std::to_string(connection) +
           R"(,"type":"NEW_QUESTION","data":{"id":)" + std::to_string(id) +
           R"(,"text":"Q","category":1,"answers":[{"id":1,"text":"a"},{"id":2,"text":"b"}],)"
           R"("time_to_answer_millis":1700000010000}})";
}

// A status of connection 77 whose correct answer is 1, with player 42 among the remaining or the
// eliminated.
std::string Status(bool playerEliminated, bool finished) {
    // The score is larger than 32 bits can hold, so a trophy count narrowed on the way would show.
    const std::string player = R"({"id":42,"name":"You","score":5000000000})";
    const std::string other = R"({"id":9001,"name":"Rival","score":80})";
    return R"({"connection_id":77,"type":"GAME_STATUS","data":{"correct_answer":1,)"
           R"("players":{"remaining":[)" +
           (playerEliminated ? other : player + "," + other) + R"(],"eliminated":[)" +
           (playerEliminated ? player : "") +
           R"(]},"answer_selected_count":[{"answer_id":1,"count":1}],"is_finished":)" +
           (finished ? "true" : "false") + "}}";
}

// The user id the race service reads; the gateway reads the stored account on its own.
class ScriptedUserIdProvider final : public Application::UserIdProvider {
  public:
    Reactive::Observable<Application::UserId> OnUserIdUpdate() const override {
        return updates->AsObservable();
    }
    // Read at each call, so a test can take the user away by setting `id` to Nothing before a
    // status arrives.
    Functional::Maybe::Maybe<Application::UserId> GetId() const override { return id; }

    Functional::Maybe::Maybe<Application::UserId> id =
        Functional::Maybe::ToMaybe(Application::UserId(42));
    std::shared_ptr<Reactive::Subject<Application::UserId>> updates =
        std::make_shared<Reactive::Subject<Application::UserId>>();
};

// Wires one service to a real gateway, a real bus and recording doubles. Each event adds one entry
// to `published` and one to `payloads`, so the same index names an event's topic in one and its
// content in the other; clear both together when a test goes on to read payloads by index.
class GameplayServiceTest : public testing::Test {
  protected:
    GameplayServiceTest() {
        host.Room().SetSilent(true);
        using Application::DependencyManager;
        // Registered in the scoped registry with a fixed server time, which gives the question
        // deadline above a known distance.
        DependencyManager::Register<Application::ServerClockService>();
        DependencyManager::Resolve<Application::ServerClockService>()->SetServerMillis(
            1'700'000'000'000);
        account->Set(Application::UserDetails(Application::UserId(42), "Racer12345",
                                              Functional::Maybe::Nothing, "sid=abc"));
        for (const char* topic : Topics) {
            subscriptions.push_back(
                bus->GetJsonObject(topic).Subscribe([this, topic](const Json::JsonObject& payload) {
                    // Capturing the topic pointer by value is enough, because it points to a
                    // string constant of the event type.
                    published.emplace_back(topic);
                    payloads.push_back(payload);
                }));
        }
    }
    ~GameplayServiceTest() override {
        // The callbacks write to vectors declared after `subscriptions` and therefore destroyed
        // before it, so they are cut off here, while everything still exists.
        for (const auto& subscription : subscriptions) subscription->Dispose();
    }

    void JoinAndWaitOpen() {
        service.JoinRoom();
        WaitBothEndsOpen();
    }
    // The room counts a connection open before the client has seen its handshake end; under load
    // a close or a send can fall in between. A message through it proves both ends ready.
    void WaitBothEndsOpen() {
        ASSERT_TRUE(host.RunUntil([&] { return Open(); }));
        // Deliver waits for a total, so events left from before would satisfy its count of 1
        // without the probe having arrived.
        published.clear();
        Deliver(R"({"connection_id":1,"type":"ROOM_STATUS","data":{"players":[]}})", 1);
        // Removes the probe's own event, so a test's first event has index 0. The probe is a room
        // status, not a question, so it does not disturb the round count.
        published.clear();
        payloads.clear();
    }
    bool Open() {
        // Looks at the newest connection only, since a test may join more than once; the check for
        // an empty list has to precede back().
        const auto connections = host.Room().Connections();
        return !connections.empty() && connections.back()["open"].get<bool>();
    }
    // Not the opposite of Open: before the first connection both are false, so waiting for Closed
    // cannot succeed on a race that never connected.
    bool Closed() {
        const auto connections = host.Room().Connections();
        return !connections.empty() && !connections.back()["open"].get<bool>();
    }
    // Sends `text` and steps frames until the bus has carried `count` events in all.
    void Deliver(const std::string& text, std::size_t count) {
        // `count` is the total since the lists were last cleared, not the number this message
        // adds. After one question, a status that ends the race needs 3: the question, the status
        // and the race's end. The helper returns nothing because ASSERT_TRUE works only in void
        // functions.
        host.Room().Send(text);
        ASSERT_TRUE(host.RunUntil([&] { return published.size() >= count; })) << text;
    }
    // Frames sent by the client on the newest connection.
    std::vector<std::string> SentFrames() {
        // Needs at least one connection to exist, so call it after the join.
        const auto connections = host.Room().Connections();
        std::vector<std::string> texts;
        for (const auto& frame : connections.back()["frames"])
            texts.push_back(frame["text"].get<std::string>());
        return texts;
    }
    template <class T>
    T Payload(std::size_t index) const {
        // Decodes from the JSON text the bus carried, as any subscriber would, and at() throws
        // when the event has not arrived.
        return Json::JsonObject::FromJson<T>(payloads.at(index).ToString());
    }
    std::vector<std::string> ReportTexts() const {
        std::vector<std::string> texts;
        // The full text includes the inner errors, so tests can compare the disconnection together
        // with its cause.
        for (const auto& report : reports)
            texts.push_back(Application::Errors::ErrorText::FullTextOf(report.Error));
        return texts;
    }

    Testing::RaceTestHost host;
    Application::ScopedDependencyRegistry registry;
    Testing::DeviceScope device{"es_AR.UTF-8"};
    std::shared_ptr<Testing::MemoryUserDetailsRepository> account =
        std::make_shared<Testing::MemoryUserDetailsRepository>();
    std::shared_ptr<Application::ApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<ScriptedUserIdProvider> userIdProvider =
        std::make_shared<ScriptedUserIdProvider>();
    // Declared before the service, whose reporter is handed this vector, so it is built earlier
    // and destroyed later.
    std::vector<Report> reports;
    std::shared_ptr<Infrastructure::WebSocketGameplayGateway> gateway =
        std::make_shared<Infrastructure::WebSocketGameplayGateway>(
            std::make_shared<Application::ServerEndpoints>(
                std::make_shared<Application::VantaLocalStorage>()),
            account);
    // Comes after the gateway, bus and user id provider in declaration order, since it takes
    // copies of those pointers at construction.
    GameplayService service{
        gateway, bus, userIdProvider,
        std::make_shared<Application::Testing::RecordingErrorReporter>(reports)};

    std::vector<Reactive::DisposablePtr> subscriptions;
    std::vector<std::string> published;
    std::vector<Json::JsonObject> payloads;
};

TEST_F(GameplayServiceTest, RepublishesTheRoomAndCountsRoundsPerConnection) {
    EXPECT_FALSE(service.IsGameInProgress());
    service.JoinRoom();
    // The flag is already on before the connection has opened, as no frame has been run yet.
    EXPECT_TRUE(service.IsGameInProgress());
    // Waits for the open connection only, without the probe message, so that the room status below
    // is the first event recorded.
    ASSERT_TRUE(host.RunUntil([&] { return Open(); }));

    Deliver(
        R"({"connection_id":77,"type":"ROOM_STATUS","data":{"players":[{"id":42,"name":"You"}]}})",
        1);
    Deliver(R"({"connection_id":77,"type":"COUNTDOWN"})", 2);
    Deliver(Question(77, 10), 3);
    Deliver(Question(77, 11), 4);
    Deliver(Question(77, 12), 5);
    // The changed connection id marks another race, so this question starts again at round 1
    // although the socket is the same.
    Deliver(Question(78, 13), 6);

    EXPECT_THAT(published, ElementsAre("RoomStatusEvent", "CountdownEvent", "NewQuestionEvent",
                                       "NewQuestionEvent", "NewQuestionEvent", "NewQuestionEvent"));
    EXPECT_EQ(Payload<RoomStatusEvent>(0).Players.at(0).User.UserId(), Application::UserId(42));
    std::vector<std::int32_t> rounds;
    // Events 0 and 1 are the room and the countdown; the four questions are 2 to 5.
    for (std::size_t i = 2; i < 6; ++i) rounds.push_back(Payload<NewQuestionEvent>(i).Round);
    EXPECT_THAT(rounds, ElementsAre(1, 2, 3, 1));
    EXPECT_EQ(Payload<NewQuestionEvent>(5).GameId, 78);
    EXPECT_EQ(Payload<NewQuestionEvent>(5).Question.Id, Domain::QuestionId(13));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(GameplayServiceTest, AWrongAnswerThatEliminatesEndsTheRaceLostWithoutADisconnection) {
    JoinAndWaitOpen();
    Deliver(Question(77, 10), 1);
    // Status names 1 as the correct answer, so choosing 2 agrees with the elimination and no
    // contradiction is found.
    service.AnswerQuestion(Domain::AnswerId(2), Domain::QuestionId(10));
    ASSERT_TRUE(host.RunUntil([&] { return SentFrames().size() == 1; }));
    // The status says the race is not finished: the elimination alone ends it for this player.
    Deliver(Status(true, false), 3);
    ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));
    // Gives a late disconnection the chance to appear before the lists are compared.
    host.Loop().RunFrames(2, Reactive::Duration::zero());

    EXPECT_THAT(published, ElementsAre("NewQuestionEvent", "GameStatusEvent", "GameEndedEvent"));
    const auto ended = Payload<GameEndedEvent>(2);
    EXPECT_EQ(ended.GameResult, Actions::GameResult::Lost);
    EXPECT_EQ(ended.RoundNumber, 1);
    EXPECT_EQ(ended.UserId, Application::UserId(42));
    // Round 1 less the round lost by elimination: 1 - 1 = 0.
    EXPECT_EQ(ended.CorrectQuestions, 0);
    EXPECT_FALSE(service.IsGameInProgress());
    EXPECT_THAT(
        SentFrames(),
        ElementsAre(R"({"type":"ANSWER_QUESTION","data":{"selected_answer":2,"question_id":10}})"));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(GameplayServiceTest, AFinishedRaceWithThePlayerRemainingIsWonWithEveryRoundCorrect) {
    JoinAndWaitOpen();
    Deliver(Question(77, 10), 1);
    service.AnswerQuestion(Domain::AnswerId(1), Domain::QuestionId(10));
    // The player remains and the race is unfinished, so the status is only republished and nothing
    // is closed.
    Deliver(Status(false, false), 2);
    EXPECT_TRUE(service.IsGameInProgress());
    Deliver(Question(77, 11), 3);
    service.AnswerQuestion(Domain::AnswerId(1), Domain::QuestionId(11));
    // The total rises by two, from 3 to 5, because the finishing status brings the end event with
    // it.
    Deliver(Status(false, true), 5);
    ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));

    EXPECT_THAT(published, ElementsAre("NewQuestionEvent", "GameStatusEvent", "NewQuestionEvent",
                                       "GameStatusEvent", "GameEndedEvent"));
    const auto ended = Payload<GameEndedEvent>(4);
    EXPECT_EQ(ended.GameResult, Actions::GameResult::Won);
    // No round is taken off for a survivor of a finished race, so 2 rounds give 2 correct answers
    // and 20 coins.
    EXPECT_EQ(ended.CorrectQuestions, 2);
    EXPECT_EQ(ended.TotalCoinsReward, 20);
    // Shows the large score intact after the gateway's decoding and the bus's own JSON round trip.
    EXPECT_EQ(ended.FindPlayer(Application::UserId(42)).Value().Trophies, 5'000'000'000);
    EXPECT_FALSE(service.IsGameInProgress());
    EXPECT_THAT(reports, IsEmpty());
}

// One race's lifecycle seen from outside: a race ended by its status is over, not abandoned,
// and the next race starts from there as from the waiting room's cancel.
TEST_F(GameplayServiceTest, TheRaceGoesFromIdleThroughTheRaceToItsEndAndBack) {
    using State = GameplayService::RaceState;
    EXPECT_EQ(service.State(), State::Idle);
    JoinAndWaitOpen();
    EXPECT_EQ(service.State(), State::InRace);
    Deliver(Question(77, 10), 1);
    service.AnswerQuestion(Domain::AnswerId(2), Domain::QuestionId(10));
    Deliver(Status(true, false), 3);
    EXPECT_EQ(service.State(), State::Ended);
    ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));

    // Joins from Ended rather than Idle; nothing has to reset the service between races.
    JoinAndWaitOpen();
    EXPECT_EQ(service.State(), State::InRace);
    service.AbandonRoom();
    EXPECT_EQ(service.State(), State::Idle);
    ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));
    // The close arrives over later frames, and it must not move the state away from Idle.
    host.Loop().RunFrames(2, Reactive::Duration::zero());
    EXPECT_EQ(service.State(), State::Idle);
    EXPECT_THAT(reports, IsEmpty());
}

// The server eliminates a player who chose the right answer or used the booster: the status is
// dropped, the client closes, and the close reports as a disconnection.
TEST_F(GameplayServiceTest, AStatusThatContradictsThePlayersMoveDisconnectsAndPublishesNoStatus) {
    // Both passes use the same service. The second joins while the first race still counts as in
    // progress, and its new question wipes the move remembered from the first.
    for (const bool booster : {false, true}) {
        SCOPED_TRACE(booster ? "booster" : "right answer");
        published.clear();
        payloads.clear();
        reports.clear();
        JoinAndWaitOpen();
        Deliver(Question(77, 10), 1);
        // The status has arrived before the player's move goes out, and the move's send stays in
        // flight until the close on the mismatch has cancelled it.
        host.Room().Send(Status(true, false));
        ASSERT_TRUE(host.WaitForActivity());
        {
            const auto held = host.HoldNetwork();
            if (booster) {
                service.RightAnswer(Domain::QuestionId(10));
            } else {
                // Answer 1 is the one Status calls correct, so an elimination contradicts it.
                service.AnswerQuestion(Domain::AnswerId(1), Domain::QuestionId(10));
            }
            // The question is already recorded, so back() has an element to return.
            ASSERT_TRUE(host.RunUntil([&] { return published.back() == "DisconnectEvent"; }));
            host.Loop().RunFrames(2, Reactive::Duration::zero());
        }
        ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));
        host.Loop().RunFrames(2, Reactive::Duration::zero());

        // GameStatusEvent is missing from both lists because the status was dropped. In the
        // booster pass the inventory event stays, as it went out with the move, before the status
        // was judged.
        const auto expected =
            booster ? std::vector<std::string>{"NewQuestionEvent", "ConsumeInventoryItem",
                                               "DisconnectEvent"}
                    : std::vector<std::string>{"NewQuestionEvent", "DisconnectEvent"};
        EXPECT_EQ(published, expected);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Type, ExceptionType::Websocket);
        EXPECT_TRUE(reports[0].Popup);
        EXPECT_EQ(ReportTexts()[0],
                  "System::Exception: Websocket disconnected ---> System::Exception: Local and "
                  "server states are inconsistent\n   --- End of inner exception stack trace ---");
        // A contradiction closes the connection but does not end the race in the service's state;
        // only an ending status or AbandonRoom does.
        EXPECT_TRUE(service.IsGameInProgress());
    }
}

// A hostile server's burst then close: every message it sent is raced on, in order, and the
// close ends the race at once (the clock never moves, so no silence watchdog ends it).
TEST_F(GameplayServiceTest, ABurstThenACloseDeliversEveryMessageThenTheDisconnection) {
    JoinAndWaitOpen();
    std::vector<std::string> burst(
        40, R"({"connection_id":77,"type":"ROOM_STATUS","data":{"players":[{"id":42}]}})");
    // A question behind the 40 room messages shows that the order holds across message types,
    // right up to the close.
    burst.push_back(Question(77, 10));
    host.Room().Burst(burst, "close");
    // Waits for the report rather than the event, because the service publishes DisconnectEvent
    // first and reports afterwards; once the report is there, both are.
    ASSERT_TRUE(host.RunUntil([&] { return !reports.empty(); }));

    std::vector<std::string> expected(40, "RoomStatusEvent");
    expected.insert(expected.end(), {"NewQuestionEvent", "DisconnectEvent"});
    EXPECT_EQ(published, expected);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(ReportTexts()[0],
              "System::Exception: Websocket disconnected ---> System::Exception: Socket closed\n"
              "   --- End of inner exception stack trace ---");
}

TEST_F(GameplayServiceTest, TheBoosterIsSentAndOneRightAnswerLeavesTheInventory) {
    JoinAndWaitOpen();
    Deliver(Question(77, 10), 1);
    service.RightAnswer(Domain::QuestionId(10));
    // The frame leaves over later frames, whereas the inventory event has been published by the
    // time RightAnswer returns.
    ASSERT_TRUE(host.RunUntil([&] { return SentFrames().size() == 1; }));
    // The booster message carries only the question's id, no chosen answer.
    EXPECT_THAT(SentFrames(), ElementsAre(R"({"type":"RIGHT_ANSWER","data":{"question_id":10}})"));
    ASSERT_THAT(published, ElementsAre("NewQuestionEvent", "ConsumeInventoryItem"));
    const auto consumed = Payload<Application::ConsumeInventoryItemEvent>(1);
    EXPECT_EQ(consumed.Item, "right_answers");
    EXPECT_EQ(consumed.Quantity, 1);
}

TEST_F(GameplayServiceTest, ALostConnectionInARaceIsReportedWithItsReasonAndIgnoredOutsideOne) {
    JoinAndWaitOpen();
    // The room closes, not the client, so the service is still in a race when the close arrives.
    host.Room().Close();
    ASSERT_TRUE(host.RunUntil([&] { return !reports.empty(); }));
    EXPECT_THAT(published, ElementsAre("DisconnectEvent"));
    EXPECT_EQ(reports[0].Type, ExceptionType::Websocket);
    EXPECT_TRUE(reports[0].Popup);
    EXPECT_EQ(ReportTexts()[0],
              "System::Exception: Websocket disconnected ---> System::Exception: Socket closed\n"
              "   --- End of inner exception stack trace ---");

    // The next race, left from the waiting room, then closed by the server: nothing at all.
    published.clear();
    reports.clear();
    JoinAndWaitOpen();
    // Leaves through the service, which goes Idle before closing; that order is what keeps the
    // lists below empty.
    service.AbandonRoom();
    EXPECT_FALSE(service.IsGameInProgress());
    ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));
    // The connection is already closed here; these frames are for callbacks that might still be
    // pending.
    host.Loop().RunFrames(3, Reactive::Duration::zero());
    EXPECT_THAT(published, IsEmpty());
    EXPECT_THAT(reports, IsEmpty());
}

// Without a socket client the connection fails inside Connect, before the race has begun: it is
// reported as the race's lost connection all the same.
TEST_F(GameplayServiceTest, AConnectionThatFailsBeforeConnectReturnsIsReportedAsLost) {
    // Takes the socket client away for as long as this object lives, that is, to the end of the
    // test.
    Engine::ScopedWebSockets none(nullptr);
    service.JoinRoom();
    // The service enters the race first and only then handles the failure it kept, and handling it
    // does not change the state.
    EXPECT_TRUE(service.IsGameInProgress());
    // No frame has been run: the event is published before JoinRoom returns.
    EXPECT_THAT(published, ElementsAre("DisconnectEvent"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Popup);
    // Only the outer text is compared; the inner cause is left open.
    EXPECT_THAT(ReportTexts()[0],
                testing::StartsWith("System::Exception: Websocket disconnected ---> "));
}

TEST_F(GameplayServiceTest, AClosedConnectionWithoutAReasonReportsNoReason) {
    JoinAndWaitOpen();
    // Closes at the gateway, past the service, so the race still counts as in progress and the
    // close is taken for a lost connection. The callback runs inside this call, so no frames are
    // needed before the checks.
    gateway->Disconnect(nullptr);
    EXPECT_THAT(published, ElementsAre("DisconnectEvent"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(ReportTexts()[0],
              "System::Exception: Websocket disconnected ---> System::Exception: No reason\n"
              "   --- End of inner exception stack trace ---");
}

TEST_F(GameplayServiceTest, AServerErrorInARaceIsReportedWithThePopupAndTheRaceGoesOn) {
    JoinAndWaitOpen();
    host.Room().SendError("4005");
    ASSERT_TRUE(host.RunUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports[0].Type, ExceptionType::Websocket);
    EXPECT_TRUE(reports[0].Popup);
    // Code and meaning stand side by side, with the meaning taken from the table of error codes.
    EXPECT_EQ(ReportTexts()[0], "System::Exception: Websocket error 4005 - Player already lost");
    EXPECT_TRUE(service.IsGameInProgress());
    EXPECT_TRUE(Open());
    // A question still gets through, so the error closed nothing.
    Deliver(Question(77, 10), 1);
    EXPECT_THAT(published, ElementsAre("NewQuestionEvent"));

    // After the race has ended, an error of the server reports nothing.
    service.AnswerQuestion(Domain::AnswerId(2), Domain::QuestionId(10));
    Deliver(Status(true, false), 3);
    EXPECT_FALSE(service.IsGameInProgress());
    reports.clear();
    service.JoinRoom();
    ASSERT_TRUE(host.RunUntil([&] { return Open(); }));
    service.AbandonRoom();
    host.Loop().RunFrames(2, Reactive::Duration::zero());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(GameplayServiceTest, ServerErrorsAndUndecodableMessagesOutsideARaceReportNothing) {
    service.JoinRoom();
    ASSERT_TRUE(host.RunUntil([&] { return Open(); }));
    // Choosing 2 against the correct answer 1 keeps the elimination below free of contradiction,
    // so the race ends normally in Ended.
    service.AnswerQuestion(Domain::AnswerId(2), Domain::QuestionId(1));
    host.Room().Send(Status(true, false));
    ASSERT_TRUE(host.RunUntil([&] { return !service.IsGameInProgress(); }));
    ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));
    reports.clear();

    // A fresh connection that the service does not count as a race: the gateway's own.
    gateway->Connect();
    ASSERT_TRUE(host.RunUntil([&] { return Open(); }));
    // The three failures take three different callbacks: a server error, a message that cannot be
    // decoded and a lost connection. The service stays registered on the gateway, so each callback
    // has to check for itself that a race is in progress.
    host.Room().SendError("4005");
    host.Room().Send("{not json");
    host.Room().Close();
    ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));
    host.Loop().RunFrames(3, Reactive::Duration::zero());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(GameplayServiceTest, AnUndecodableMessageInARaceIsReportedWithoutThePopup) {
    JoinAndWaitOpen();
    host.Room().Send("{not json");
    ASSERT_TRUE(host.RunUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports[0].Type, ExceptionType::Websocket);
    // A single unreadable message does not end the race, so the report is passed on as
    // non-critical, unlike a lost connection.
    EXPECT_FALSE(reports[0].Popup);
    EXPECT_TRUE(service.IsGameInProgress());
    EXPECT_THAT(published, IsEmpty());
}

TEST_F(GameplayServiceTest, WithoutAUserIdTheFirstStatusEndsTheRaceWithNoEndEvent) {
    // Only the service loses the user; the stored account stays, so the gateway can still connect.
    userIdProvider->id = Functional::Maybe::Nothing;
    JoinAndWaitOpen();
    Deliver(Question(77, 10), 1);
    // Differs from the correct answer 1. Without a user the player counts as eliminated, and a
    // correct choice would take the path of a contradiction instead.
    service.AnswerQuestion(Domain::AnswerId(2), Domain::QuestionId(10));
    // The server lists player 42 as remaining and the race as unfinished, yet it ends here,
    // because without an id the service cannot find itself in the lists. Two events in all: there
    // is no user id to put into an end event.
    Deliver(Status(false, false), 2);
    ASSERT_TRUE(host.RunUntil([&] { return Closed(); }));
    host.Loop().RunFrames(2, Reactive::Duration::zero());
    EXPECT_THAT(published, ElementsAre("NewQuestionEvent", "GameStatusEvent"));
    EXPECT_FALSE(service.IsGameInProgress());
    EXPECT_THAT(reports, IsEmpty());
}

// Answers with whatever observable the test puts in `answer`; by default one fixed time, the one
// the fixture also sets.
class ScriptedServerTime final : public Application::ServerTimeGateway {
  public:
    Reactive::Observable<std::int64_t> GetServerTimeMillis() override { return answer; }
    Reactive::Observable<std::int64_t> answer = Reactive::Return<std::int64_t>(1'700'000'000'000);
};

TEST_F(GameplayServiceTest, JoinRoomSynchronisesTheClockFirstAndOpensNothingWhenItEndsEmpty) {
    const auto serverTime = std::make_shared<ScriptedServerTime>();
    const auto clock = Application::DependencyManager::Resolve<Application::ServerClockService>();
    // The pointer to the service has a deleter that does nothing, because the service is a member
    // of the fixture and must not be deleted with the action.
    Actions::JoinRoom join(std::make_shared<Application::SynchronizeServerClock>(clock, serverTime),
                           std::shared_ptr<GameplayService>(&service, [](GameplayService*) {}));

    // Completes without a value, so the step that would join the room gets nothing to run on.
    serverTime->answer = Reactive::Empty<std::int64_t>();
    int values = 0;
    bool completed = false;
    join.Execute().Subscribe([&](const Reactive::Unit&) { ++values; }, [](std::exception_ptr) {},
                             [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, 0);
    // Neither the state nor the room shows a trace of a join: the clock comes first, and without
    // it no connection is tried.
    EXPECT_FALSE(service.IsGameInProgress());
    EXPECT_TRUE(host.Room().Connections().empty());

    serverTime->answer = Reactive::Return<std::int64_t>(1'800'000'000'000);
    join.Execute().Subscribe([&](const Reactive::Unit&) {
        ++values;
        // Checked inside the callback, so the race must be in progress by the time the action
        // delivers its value.
        EXPECT_TRUE(service.IsGameInProgress());
    });
    EXPECT_EQ(values, 1);
    // At least, not exactly, since the clock may have moved on after it was set.
    EXPECT_GE(clock->NowInServerTimeMillis(), 1'800'000'000'000);
    ASSERT_TRUE(host.RunUntil([&] { return Open(); }));
    service.AbandonRoom();
}

TEST_F(GameplayServiceTest, RightAnswerLogsTheBoosterWithTheRoundAndRacersLeftAsDecimalTexts) {
    const auto metrics = std::make_shared<Testing::RecordingMetricsService>();
    const auto live = std::make_shared<Metrics::InMemoryLiveDataRepository>();
    live->SetRoundNumber(3);
    live->SetRemainingOpponents(12);
    // Borrows the fixture's service through a deleter that does nothing, as the fixture still owns
    // it.
    Actions::RightAnswer rightAnswer(
        std::shared_ptr<GameplayService>(&service, [](GameplayService*) {}), metrics, live);
    JoinAndWaitOpen();
    rightAnswer.Execute(Domain::QuestionId(10));
    // No question was delivered here, so the inventory event is the only one after the probe was
    // cleared.
    EXPECT_THAT(published, ElementsAre("ConsumeInventoryItem"));
    ASSERT_EQ(metrics->Events().size(), 1u);
    EXPECT_EQ(metrics->Events()[0].Name, "ecn_booster_spent");
    // The repository holds the numbers 3 and 12, and the metric carries them as texts.
    EXPECT_EQ(metrics->Events()[0].Properties.Value(),
              (Metrics::MetricsProperties{{"round_id", "3"}, {"racers_left", "12"}}));
    service.AbandonRoom();
}

// The room's simulated race, stepped: opponents join one by one, then the countdown and the
// questions; a booster always counts as right, so the player survives to the finish.
TEST_F(GameplayServiceTest, ASimulatedRaceRunsFromTheRoomToItsFinish) {
    // Opponents who are always right and two rounds: nobody drops out, so the race ends by its
    // length.
    host.Room().Race({{"opponents", 3}, {"rightChance", 1.0}, {"rounds", 2}});
    JoinAndWaitOpen();
    // `count` is the total of recorded events, including those the test's own moves publish, so it
    // can rise by more than one per step.
    const auto step = [&](std::size_t count) {
        host.Room().Step();
        ASSERT_TRUE(host.RunUntil([&] { return published.size() >= count; }));
    };
    // Four steps for three opponents and the player, each bringing one room status.
    for (std::size_t joined = 1; joined <= 4; ++joined) step(joined);
    EXPECT_EQ(Payload<RoomStatusEvent>(3).Players.size(), 4u);
    step(5);
    step(6);
    ASSERT_EQ(published[5], "NewQuestionEvent");
    const auto question = Payload<NewQuestionEvent>(5);
    EXPECT_EQ(question.Question.Answers.size(), 4u);
    service.RightAnswer(question.Question.Id);
    // The room must have received the booster before the next step judges the round, or the player
    // would count as not having answered.
    ASSERT_TRUE(host.RunUntil([&] { return SentFrames().size() == 1; }));
    // Total 8: the booster's inventory event was the seventh, so the status has index 7.
    step(8);
    const auto status = Payload<GameStatusEvent>(7);
    EXPECT_EQ(status.RemainingPlayers.size(), 4u);
    EXPECT_FALSE(status.IsFinished);
    step(9);
    service.RightAnswer(Payload<NewQuestionEvent>(8).Question.Id);
    ASSERT_TRUE(host.RunUntil([&] { return SentFrames().size() == 2; }));
    // The second booster made event 10; the finishing status and the race's end make 11 and 12.
    step(12);

    EXPECT_THAT(std::vector(published.begin() + 4, published.end()),
                ElementsAre("CountdownEvent", "NewQuestionEvent", "ConsumeInventoryItem",
                            "GameStatusEvent", "NewQuestionEvent", "ConsumeInventoryItem",
                            "GameStatusEvent", "GameEndedEvent"));
    const auto ended = Payload<GameEndedEvent>(11);
    EXPECT_EQ(ended.GameResult, Actions::GameResult::Won);
    EXPECT_EQ(ended.CorrectQuestions, 2);
    EXPECT_TRUE(ended.LastGameStatus.IsFinished);
    EXPECT_THAT(reports, IsEmpty());
}

// Opponents who are never right leave at the first status, which finishes the race; a wrong or
// missing answer of the player's eliminates the player with them.
TEST_F(GameplayServiceTest, ASimulatedRaceEliminatesTheWrongAndEndsWhenNoOpponentIsLeft) {
    host.Room().Race({{"opponents", 2}, {"rightChance", 0.0}, {"rounds", 5}});
    JoinAndWaitOpen();
    // Three steps for the two opponents and the player to join, one for the countdown and one for
    // the question.
    for (int i = 0; i < 5; ++i) host.Room().Step();
    ASSERT_TRUE(host.RunUntil([&] { return published.size() >= 5; }));
    ASSERT_EQ(published[4], "NewQuestionEvent");
    // The test sends no answer before this step, so the player goes out together with both
    // opponents.
    host.Room().Step();
    ASSERT_TRUE(host.RunUntil([&] { return published.size() >= 7; }));
    EXPECT_THAT(std::vector(published.begin() + 5, published.end()),
                ElementsAre("GameStatusEvent", "GameEndedEvent"));
    const auto status = Payload<GameStatusEvent>(5);
    EXPECT_TRUE(status.IsFinished);
    EXPECT_TRUE(status.RemainingPlayers.empty());
    // Two opponents and the player: everybody has moved from the remaining to the eliminated.
    EXPECT_EQ(status.EliminatedPlayers.size(), 3u);
    std::int32_t counted = 0;
    for (const auto& count : status.AnswerSelectedCount) {
        EXPECT_FALSE(count.AnswerId == status.CorrectAnswerId);
        counted += count.Count;
    }
    // The player did not answer, so only the two opponents chose.
    EXPECT_EQ(counted, 2);
    // The same status finishes the race and eliminates the player, and the elimination decides the
    // result.
    EXPECT_EQ(Payload<GameEndedEvent>(6).GameResult, Actions::GameResult::Lost);
}

// The module's registrations build one service over one gateway for every action.
TEST_F(GameplayServiceTest, TheModuleRegistersOneServiceForEveryAction) {
    using Application::DependencyManager;
    DependencyManager::Register<Application::LocalStorage, Application::VantaLocalStorage>();
    DependencyManager::Register<Application::ServerEndpoints>();
    // The fixture's own account, user id, bus and reporter are registered as instances, so what
    // the module's service does still lands in the recorded lists.
    DependencyManager::RegisterInstance<Application::UserDetailsRepository>(account);
    DependencyManager::RegisterInstance<Application::UserIdProvider>(userIdProvider);
    DependencyManager::RegisterInstance<Application::ApplicationEventBus>(bus);
    DependencyManager::RegisterInstance<Application::Errors::ErrorReporter>(
        std::make_shared<Application::Testing::RecordingErrorReporter>(reports));
    DependencyManager::RegisterInstance<Application::ServerTimeGateway>(
        std::make_shared<ScriptedServerTime>());
    DependencyManager::Register<Application::SynchronizeServerClock>();
    DependencyManager::RegisterInstance<Metrics::MetricsService>(
        std::make_shared<Testing::RecordingMetricsService>());
    DependencyManager::Register<Metrics::LiveDataRepository, Metrics::InMemoryLiveDataRepository>();
    GameplayModule().Initialize();

    // This service is built by the registry with its own gateway, separate from the fixture's
    // `service` member, which takes no part in this test.
    const auto registered = DependencyManager::Resolve<GameplayService>();
    bool joined = false;
    DependencyManager::Resolve<Actions::JoinRoom>()->Execute().Subscribe(
        [&](const Reactive::Unit&) { joined = true; });
    EXPECT_TRUE(joined);
    EXPECT_TRUE(registered->IsGameInProgress());
    // Works for the registered service as well, because it watches the room and the shared bus and
    // not a particular service.
    WaitBothEndsOpen();
    DependencyManager::Resolve<Actions::AnswerQuestion>()->Execute(Domain::AnswerId(3),
                                                                   Domain::QuestionId(9));
    DependencyManager::Resolve<Actions::RightAnswer>()->Execute(Domain::QuestionId(9));
    // Both frames are on the newest connection, the one opened by JoinRoom, so the answer and
    // booster actions share its service and gateway.
    ASSERT_TRUE(host.RunUntil([&] { return SentFrames().size() == 2; }));
    EXPECT_NE(DependencyManager::Resolve<Application::DelayedExecutor>(), nullptr);
    registered->AbandonRoom();
    // Leaving through the resolved pointer ends the race that the join action began.
    EXPECT_FALSE(registered->IsGameInProgress());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Core::Services
