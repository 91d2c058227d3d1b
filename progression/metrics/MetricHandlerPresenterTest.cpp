// The game metrics handler over the application bus: the round counter, the answer and race-end
// analytics, the live data, the application events and the unexpected errors.

#include "app/errors/UnexpectedErrorEvent.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Services/LiveDataRepository.h"
#include "platform_if/prefs/Preferences.h"
#include "progression/metrics/MetricHandlerPresenter.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/RecordingMetricsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Features::Metrics {
namespace {

using Application::Errors::ExceptionType;
using Application::Errors::UnexpectedErrorEvent;
using Gameplay::Core::Domain::AnswerId;
using Gameplay::Core::Domain::Player;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Events = Gameplay::Core::Domain::Events;

// The tests rely on the fixture's account reporting this id; with another one, the eliminated
// racers below would not be recognised as the player.
constexpr std::int64_t Me = 42;

// Makes a racer whose id identifies it; the name is derived from the id and trophies default to
// none.
Player Racer(std::int64_t id, std::int64_t trophies = 0) {
    return Player{Application::User(Application::UserId(id), Functional::Maybe::Nothing,
                                    "Racer" + std::to_string(id)),
                  trophies};
}

// The defaults describe a race still going on whose correct answer is 1. The correct answer
// matters just to tests that also select one.
Events::GameStatusEvent Status(std::int64_t gameId, std::vector<Player> eliminated,
                               std::vector<Player> remaining, bool finished = false,
                               std::int64_t correct = 1) {
    Events::GameStatusEvent status;
    status.GameId = gameId;
    status.EliminatedPlayers = std::move(eliminated);
    status.RemainingPlayers = std::move(remaining);
    status.CorrectAnswerId = AnswerId(correct);
    status.IsFinished = finished;
    return status;
}

// A round in which the player and one opponent stay in.
Events::GameStatusEvent StillRacing(std::int64_t gameId) {
    return Status(gameId, {Racer(7)}, {Racer(Me, 10), Racer(8, 10)});
}

// Runs a real presenter on the fixture's bus and reads the outcome from a recording metrics
// service and an in-memory live data repository. Tests publish events and then look at the logged
// lines or the live data straight away.
class MetricHandlerPresenterTest : public Testing::FeatureStorageFixture {
  protected:
    MetricHandlerPresenterTest()
        : subscriptions_(
              MetricHandlerPresenter::Create(metrics_, Bus(), account_, Storage(), liveData_)) {}
    // The handlers hold the presenter, so ending the subscriptions is what lets go of it. This
    // also runs after a test that has already disposed them.
    ~MetricHandlerPresenterTest() override { subscriptions_->Dispose(); }

    template <class T>
    void Publish(const T& payload) {
        // Takes the topic from the payload's type, so a test cannot send an event to another
        // event's topic by mistake.
        Bus()->Publish(T::Topic, payload);
    }
    void Answer(std::int64_t answer) {
        Publish(Events::UserSelectedAnswerInternalEvent{AnswerId(answer)});
    }
    void UseBooster() { Publish(Events::UserUsedRightAnswerInternalEvent{}); }
    void NewQuestion() { Publish(Events::NewQuestionEvent{}); }
    std::vector<std::string> Lines() const { return metrics_->Lines(); }
    // Gives an empty string when nothing has been logged, so a failed expectation shows a mismatch
    // instead of reading past an empty list.
    std::string Last() const { return Lines().empty() ? std::string() : Lines().back(); }

    // metrics_ and liveData_ must stay declared above subscriptions_: members are initialised in
    // declaration order, and the constructor passes both to Create.
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<InMemoryLiveDataRepository> liveData_ =
        std::make_shared<InMemoryLiveDataRepository>();
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_;
};

// Going back to game 7 after game 8 starts at round 1 again, since no count is kept per game. No
// answer is ever selected, hence "time_out" throughout.
TEST_F(MetricHandlerPresenterTest, TheRoundCounterFollowsTheGameId) {
    for (const auto gameId : {7, 7, 7, 8, 7}) Publish(StillRacing(gameId));
    EXPECT_THAT(
        Lines(),
        ElementsAre("gpy_answer_question game_id=7 answered_correctly=time_out round_id=1",
                    "gpy_answer_question game_id=7 answered_correctly=time_out round_id=2",
                    "gpy_answer_question game_id=7 answered_correctly=time_out round_id=3",
                    "gpy_answer_question game_id=8 answered_correctly=time_out round_id=1",
                    "gpy_answer_question game_id=7 answered_correctly=time_out round_id=1"));
    EXPECT_EQ(liveData_->GetRoundNumber(), 1);
    EXPECT_EQ(liveData_->GetGameId(), 7);
}

// Covers the combinations of selection and booster against a correct answer of 2. The last two
// rows show the booster overriding a wrong selection and a missing one.
TEST_F(MetricHandlerPresenterTest, AnsweredCorrectlyPutsTheBoosterFirst) {
    struct Case {
        std::optional<std::int64_t> selected;
        bool booster;
        std::string answered;
    };
    for (const auto& [selected, booster, answered] :
         std::vector<Case>{{std::nullopt, false, "time_out"},
                           {2, false, "true"},
                           {3, false, "false"},
                           {3, true, "true"},
                           {std::nullopt, true, "true"}}) {
        // Clears what the previous row left behind. Without it, the wrong answer and the booster
        // of the fourth row would still be set in the fifth.
        NewQuestion();
        if (selected) Answer(*selected);
        if (booster) UseBooster();
        // The player remains and the race is not finished, so the last line logged is the answer
        // and not the race's end.
        Publish(Status(1, {}, {Racer(Me, 10), Racer(8)}, false, 2));
        // The trailing space makes the whole value match, as another property follows it.
        EXPECT_THAT(Last(), ::testing::HasSubstr("answered_correctly=" + answered + " "))
            << (selected ? std::to_string(*selected) : "no answer") << ", booster " << booster;
    }
}

// Answer 2 would be correct and the booster would count as correct too, so "time_out" can appear
// only if both were forgotten.
TEST_F(MetricHandlerPresenterTest, ANewQuestionForgetsTheLastAnswerAndTheBooster) {
    Answer(2);
    UseBooster();
    NewQuestion();
    Publish(Status(1, {}, {Racer(Me, 10), Racer(8)}, false, 2));
    EXPECT_THAT(Last(), ::testing::HasSubstr("answered_correctly=time_out"));
}

// Ends five races in their second round: a win counts both rounds, which gives 2 correct answers
// and 20 coins, and the other endings count one, which gives 10 coins. The fourth case has a
// finished race with the player eliminated, which is no win; the fifth lists nobody, which still
// is one, with no trophies.
TEST_F(MetricHandlerPresenterTest, TheRaceEndsWithTheStatusOfThePlayer) {
    struct Case {
        Events::GameStatusEvent ending;
        std::string raceFinished;
    };
    std::int64_t gameId = 100;
    // The rows share one presenter and one storage, so their order matters: just the first race
    // logged can be the first ever.
    for (const auto& [ending, raceFinished] : std::vector<Case>{
             {Status(0, {Racer(7)}, {Racer(8, 4), Racer(Me, 30)}, true),
              "correct_answers_quantity=2 is_first_race_ever=true trophies_won=30 status=won "
              "coins_won=20"},
             {Status(0, {Racer(8), Racer(Me, 15)}, {Racer(9, 20)}),
              "correct_answers_quantity=1 is_first_race_ever=false trophies_won=15 "
              "status=partial_won coins_won=10"},
             {Status(0, {Racer(Me, 0)}, {Racer(9, 20)}),
              "correct_answers_quantity=1 is_first_race_ever=false trophies_won=0 status=lost "
              "coins_won=10"},
             {Status(0, {Racer(Me, 5)}, {}, true),
              "correct_answers_quantity=1 is_first_race_ever=false trophies_won=5 "
              "status=partial_won coins_won=10"},
             {Status(0, {}, {}, true),
              "correct_answers_quantity=2 is_first_race_ever=false trophies_won=0 status=won "
              "coins_won=20"}}) {
        ++gameId;
        // A fresh game id restarts the counter, so this status is round 1 and the ending that
        // follows is round 2.
        Publish(StillRacing(gameId));
        // The rows are const and hold 0 as game id, so the ending is copied before it gets the id
        // of this race.
        auto last = ending;
        last.GameId = gameId;
        Publish(last);
        const auto lines = Lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_THAT(lines[lines.size() - 2], ::testing::StartsWith("gpy_answer_question"));
        EXPECT_EQ(lines.back(),
                  "gpy_race_finished game_id=" + std::to_string(gameId) + " " + raceFinished);
    }
}

// The account's player is in neither list here. That counts as still racing, so the answer is
// logged and no race end follows.
TEST_F(MetricHandlerPresenterTest, APlayerNeitherEliminatedNorFinishedIsStillRacing) {
    Publish(Status(3, {Racer(7)}, {Racer(8)}));
    EXPECT_THAT(Lines(), ElementsAre(::testing::StartsWith("gpy_answer_question")));
}

// With no id the player counts as eliminated, but no result can be found: the status stays empty,
// and round 1 less one gives 0 correct answers and 0 coins. The one racer remaining is not taken
// for the player, so it counts as an opponent.
TEST_F(MetricHandlerPresenterTest, WithoutAnAccountEveryStatusEndsTheRaceForNobody) {
    // Clearing the id after the presenter was made still works, because the id is asked for again
    // with each game status.
    account_->id.reset();
    Publish(Status(5, {}, {Racer(Me, 10)}));
    EXPECT_THAT(Lines(),
                ElementsAre("gpy_answer_question game_id=5 answered_correctly=time_out round_id=1",
                            "gpy_race_finished game_id=5 correct_answers_quantity=0 "
                            "is_first_race_ever=true trophies_won=0 status= coins_won=0"));
    EXPECT_EQ(liveData_->GetRemainingOpponents(), 1);
}

TEST_F(MetricHandlerPresenterTest, OnlyTheDevicesFirstRaceIsTheFirstEver) {
    // Each game eliminates the player in its first status, so three races end one after the other.
    for (const auto gameId : {1, 2, 3}) Publish(Status(gameId, {Racer(Me, 1)}, {}));
    std::vector<std::string> firsts;
    for (const auto& event : metrics_->Events()) {
        // The answer events lack this key, so the list gets one value for each finished race.
        for (const auto& [key, value] : event.Properties.OrElse({})) {
            if (key == "is_first_race_ever") firsts.push_back(value);
        }
    }
    EXPECT_THAT(firsts, ElementsAre("true", "false", "false"));
    // Read through the preferences themselves, which shows that the flag is stored under the plain
    // key and not just remembered by the presenter.
    EXPECT_EQ(Engine::Preferences::GetString("isFirstRace"), "false");
}

// Follows the number through a room and a race: six in the room give 5, five remaining with the
// player give 4, and three remaining without the player stay 3.
TEST_F(MetricHandlerPresenterTest, TheOpponentsLeftLeaveOutThePlayerWhileRacing) {
    Publish(Events::RoomStatusEvent{{Racer(Me), Racer(2), Racer(3), Racer(4), Racer(5), Racer(6)}});
    EXPECT_EQ(liveData_->GetRemainingOpponents(), 5);
    Publish(Status(9, {Racer(6)}, {Racer(Me), Racer(2), Racer(3), Racer(4), Racer(5)}));
    EXPECT_EQ(liveData_->GetRemainingOpponents(), 4);
    Publish(Status(9, {Racer(Me)}, {Racer(2), Racer(3), Racer(4)}));
    EXPECT_EQ(liveData_->GetRemainingOpponents(), 3);
    // An empty room would come to -1 and is held at 0. The number stood at 3 before, so the 0
    // shows that this event was handled.
    Publish(Events::RoomStatusEvent{});
    EXPECT_EQ(liveData_->GetRemainingOpponents(), 0);
    // A status that lists the player nowhere has no one to leave out below none.
    Publish(Status(10, {}, {}));
    EXPECT_EQ(liveData_->GetRemainingOpponents(), 0);
}

// The prefixes "gpy_" and "nav_" come from the categories; the daily bonus is logged without one.
// The new user name is not part of the logged event.
TEST_F(MetricHandlerPresenterTest, ApplicationEventsAreLoggedByName) {
    Publish(Events::UserDuplicatedScoreInternalEvent{});
    Publish(Application::UserNameUpdatedEvent{"Speedy"});
    Publish(Application::DailyBonusCollectedEvent{3});
    EXPECT_THAT(Lines(), ElementsAre("gpy_double_trophies_claimed", "nav_change_username",
                                     "day_bonus_collect day=3"));
}

// The first error has code 0, so its body "ignored" must not appear; the second has code 503 and
// gets both HTTP properties, after the four common ones.
TEST_F(MetricHandlerPresenterTest, AnUnexpectedErrorCarriesTheHttpPartsOnlyWithACode) {
    Publish(
        UnexpectedErrorEvent{ExceptionType::Websocket, "closed", "at Race", true, 0, "ignored"});
    Publish(UnexpectedErrorEvent{ExceptionType::Http, "HttpWebResponseError: 503", "", false, 503,
                                 "{\"error\":\"busy\"}"});
    EXPECT_THAT(Lines(), ElementsAre("tec_unexpected_error type=Websocket popup_displayed=True "
                                     "error=closed stack_trace=at Race",
                                     "tec_unexpected_error type=Http popup_displayed=False "
                                     "error=HttpWebResponseError: 503 stack_trace= http_code=503 "
                                     "http_body={\"error\":\"busy\"}"));
}

// Puts credentials in the message, the stack trace and the body, as header lines and as JSON keys.
// The Accept line has to come through unchanged, so redaction may not simply drop the whole text.
TEST_F(MetricHandlerPresenterTest, CredentialsInAnErrorNeverReachAnalytics) {
    Publish(UnexpectedErrorEvent{ExceptionType::Application,
                                 "request failed\nCookie: session=abc\nAccept: */*",
                                 "Authorization: Bearer token", false, 401,
                                 "{\"Set-Cookie\":\"s=1\",\"Proxy-Authorization\":\"Basic x\"}"});
    ASSERT_EQ(metrics_->Events().size(), 1u);
    const auto properties = metrics_->Events()[0].Properties.Value();
    // Compares the entire list, so an extra property or a different order fails as well.
    EXPECT_THAT(
        properties,
        ElementsAre(
            std::pair<std::string, std::string>{"type", "Application"},
            std::pair<std::string, std::string>{"popup_displayed", "False"},
            std::pair<std::string, std::string>{"error",
                                                "request failed\nCookie: <redacted>\nAccept: */*"},
            std::pair<std::string, std::string>{"stack_trace", "Authorization: <redacted>"},
            std::pair<std::string, std::string>{"http_code", "401"},
            std::pair<std::string, std::string>{"http_body",
                                                "{\"Set-Cookie\":\"<redacted>\","
                                                "\"Proxy-Authorization\":\"<redacted>\"}"}));
}

// Publishes to topics with and without a payload after disposal, so both kinds of subscription are
// shown to have ended.
TEST_F(MetricHandlerPresenterTest, EndedSubscriptionsLogNothingMore) {
    subscriptions_->Dispose();
    Publish(StillRacing(4));
    Publish(Events::UserDuplicatedScoreInternalEvent{});
    Publish(UnexpectedErrorEvent{});
    EXPECT_THAT(Lines(), IsEmpty());
}

// One payload is plain text and the other is an array where an event is expected. Neither may log
// a metric or let an exception out.
TEST_F(MetricHandlerPresenterTest, APayloadThatDoesNotDecodeIsSkipped) {
    Bus()->Publish(Events::GameStatusEvent::Topic, std::string("not a status"));
    Bus()->Publish(UnexpectedErrorEvent::Topic, std::string("[1, 2]"));
    EXPECT_THAT(Lines(), IsEmpty());
    // Valid events on the same two topics must still be logged, which shows that the failures did
    // not end the subscriptions.
    Publish(StillRacing(4));
    Publish(UnexpectedErrorEvent{});
    EXPECT_THAT(Lines(), ElementsAre(::testing::StartsWith("gpy_answer_question game_id=4"),
                                     ::testing::StartsWith("tec_unexpected_error")));
}

}  // namespace
}  // namespace Norvale::Features::Metrics
