// A whole race through the choreography's presenter and the scene: the bus events of a race
// server, the car targets, props, crashes, coin and sounds they lead to.

#include "app/shared/bus/ApplicationEvents.h"
#include "game/carrace/VantaCarRaceView.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "platform_if/scene/GameObject.h"
#include "testing/CarRaceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

namespace Events = Core::Domain::Events;
using Core::Domain::AnswerCount;
using Core::Domain::AnswerId;
using Core::Domain::Player;
using Norvale::Testing::CarRace::Racer;

// Drives the real view through bus events and reads the result off the cars, obstacles, coin and
// sound requests. The helpers publish at once, while movement needs Run to pass game time; a check
// placed before Run therefore sees the start of a move.
class CarRaceSceneTest : public Norvale::Testing::CarRace::CarRaceSceneFixture {
  protected:
    CarRaceSceneTest() {
        // Past the crash sound's first 4 s of game time.
        Run(5.0f, 0.1f);
    }

    // Lists the complete room, not just newcomers. Cars do not appear until Countdown.
    void Room(const std::vector<Application::User>& users) {
        std::vector<Player> players;
        for (const auto& user : users) players.push_back({user, 0});
        Bus()->Publish(Events::RoomStatusEvent::Topic, Events::RoomStatusEvent{players});
    }
    void Countdown() {
        Bus()->Publish(Events::CountdownEvent::Topic, Events::CountdownEvent{3000, 1});
    }
    void Question() { Bus()->Publish(Events::NewQuestionEvent::Topic, Events::NewQuestionEvent{}); }
    // Answer ids start at 1 and lanes at 0, so Tap(2) sends the player to Anchor(1).
    void Tap(std::int64_t answer) {
        Bus()->Publish(Events::UserSelectedAnswerInternalEvent::Topic,
                       Events::UserSelectedAnswerInternalEvent{AnswerId(answer)});
    }
    // Starts no move by itself: the player's car learns its lane from the Status that follows.
    void Booster() {
        Bus()->Publish(Events::UserUsedRightAnswerInternalEvent::Topic,
                       Events::UserUsedRightAnswerInternalEvent{});
    }
    void TimeUp() {
        Bus()->Publish(Events::QuestionTimeUpInternalEvent::Topic,
                       Events::QuestionTimeUpInternalEvent{});
    }
    // The survivors move by the remaining list, not by the counts; the counts place the
    // eliminated. An eliminated opponent whom no wrong answer's count covers is treated as out of
    // time.
    void Status(std::int64_t correct, const std::vector<Application::User>& eliminated,
                const std::vector<Application::User>& remaining,
                const std::vector<AnswerCount>& counts) {
        Events::GameStatusEvent status;
        status.CorrectAnswerId = AnswerId(correct);
        for (const auto& user : eliminated) status.EliminatedPlayers.push_back({user, 0});
        for (const auto& user : remaining) status.RemainingPlayers.push_back({user, 0});
        status.AnswerSelectedCount = counts;
        Bus()->Publish(Events::GameStatusEvent::Topic, status);
    }

    // The racer must have a car at this moment. To look at one after its removal, keep the pointer
    // beforehand, as firstCars does.
    std::shared_ptr<CarView> Car(const Application::User& user) {
        return view->GetCarView(user).Value();
    }
    // Follows a move while it runs rather than giving its end: right after the first status A
    // still reads -1000, and 2.2 s later it is near its slot.
    float TargetX(const Application::User& user) { return Car(user)->GetXPosition(); }
    float Y(const Application::User& user) { return Car(user)->Transform().LocalPosition().y; }
    int Crashes(const Application::User& user) {
        return Car(user)->animator->TriggerSetCount("crash");
    }
    // Counts from the start of the test, so the numbers add up over the questions: the next-round
    // sound reads 1, then 2, and stays 2 when the player is wrong in question 3.
    int Played(const Sound::AudioClipPtr& clip) const {
        int count = 0;
        for (const auto& request : sounds->played) count += request.AudioClip() == clip ? 1 : 0;
        return count;
    }
    // Expected positions are built from the lane's anchor, which keeps the tests independent of
    // where the scene puts its lanes.
    Scene::Vector3 Anchor(int lane) const { return view->answerLanes[lane]->LocalPosition(); }
    // Tells whether the lane is blocked. The right answer's lane loses its obstacle, the others
    // keep theirs.
    bool Shown(int lane) const { return view->ObstacleOfLane(lane)->GameObject()->ActiveSelf(); }

    const Application::User a = Racer(1, "A");
    const Application::User b = Racer(2, "B");
    const Application::User c = Racer(3, "C");
};

// One long race on purpose: car removal, track speed and sound counts carry over from question to
// question, so a step added or moved here changes the expected numbers after it.
TEST_F(CarRaceSceneTest, ARaceOfFourFromTwoCountdownsToTheLastElimination) {
    Room({player, a, b});
    Room({player, a, b, c});
    Countdown();
    // An assertion that stops the test, because the next line reads all four cars.
    ASSERT_EQ(view->CarCount(), 4u);
    // Kept for two later checks: that a second countdown leaves the same objects in place, and
    // that these are destroyed after the return home.
    const auto firstCars = std::vector{Car(player), Car(a), Car(b), Car(c)};
    for (const auto& car : firstCars) EXPECT_EQ(car->GetXPosition(), -1000.0f);
    EXPECT_EQ(view->raceTrackBackground->CurrentSpeedMultiplier(), 2.0f);
    Run(1.0f);
    Countdown();  // the server's next countdown message: the same cars go on
    EXPECT_EQ(view->CarCount(), 4u);
    EXPECT_EQ((std::vector{Car(player), Car(a), Car(b), Car(c)}), firstCars);
    EXPECT_TRUE(host.UnhandledErrors().empty());
    EXPECT_EQ(Played(view->playerAccelerationSound), 0);

    // Question 1: the player taps the right answer 2; B picks 3 and is out.
    Question();
    Tap(2);
    EXPECT_EQ(Played(view->playerAccelerationSound), 1);
    // The car changes lane at once; just its way along the track takes time.
    EXPECT_EQ(Y(player), Anchor(1).y + 50.0f);
    // Longer than the one second of the player's move, so the position can be compared exactly.
    Run(2.0f);
    EXPECT_EQ(TargetX(player), Anchor(1).x - 350.0f);
    // Three picks on the right answer are the player, A and C; the single pick of answer 3 puts B
    // into lane 2.
    Status(2, {b}, {player, a, c}, {{AnswerId(2), 3}, {AnswerId(3), 1}});
    EXPECT_EQ(Played(view->opponentsAccelerationSound), 1);
    EXPECT_EQ(TargetX(a), -1000.0f) << "opponents start from the left edge";
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(0) && Shown(2) && Shown(3));
    EXPECT_TRUE(view->inLaneCoin->GameObject()->ActiveSelf());
    EXPECT_EQ(view->inLaneCoin->Transform().LocalPosition().y, Anchor(1).y);
    // The distance grows with the track speed: the multiplier 2.0 times 2800 is 5600, plus 275.
    // Question 2 repeats the sum with 2.35.
    EXPECT_EQ(view->inLaneCoin->Transform().LocalPosition().x, 5600.0f + 275.0f);
    // Stops just short of 2.25 s, when the drive ahead would begin to shift the cars again; the
    // moves are not quite finished, hence the tolerance.
    Run(2.2f);
    EXPECT_NEAR(TargetX(a), Anchor(1).x - 350.0f + 240.0f, 0.05f) << "second slot, medium margin";
    // Cars sharing a lane spread around the player's height, A 100 below and C 100 above. B is
    // alone in its lane and gets no offset.
    EXPECT_EQ(Y(a), Anchor(1).y + 50.0f - 100.0f);
    EXPECT_NEAR(TargetX(c), Anchor(1).x - 350.0f + 240.0f, 0.05f);
    EXPECT_EQ(Y(c), Anchor(1).y + 50.0f + 100.0f);
    EXPECT_NEAR(TargetX(b), Anchor(2).x - 350.0f + 240.0f, 0.05f);
    EXPECT_EQ(Y(b), Anchor(2).y + 50.0f);
    EXPECT_EQ(Crashes(b), 0);
    Run(2.1f);
    EXPECT_EQ(Crashes(b), 1) << "B met the obstacle of lane 2";
    EXPECT_EQ(Played(view->carCrashSound), 1);
    EXPECT_EQ(view->inLaneCoin->animator->TriggerSetCount("collect"), 1);
    EXPECT_EQ(Played(view->collectCoinSound), 1);
    // Taken after the crash, to show that the car then travels backwards with the obstacle
    // although it was also asked to drive ahead.
    const float pinned = TargetX(b);
    Run(4.0f);  // 8.3 s after the status
    EXPECT_LT(TargetX(b), pinned - 1000.0f) << "carried off with the obstacle";
    // The drive ahead ends at 2.25 + 6 = 8.25 s. The player has then gained 480 while the
    // opponents arrived and 2200 after that.
    EXPECT_NEAR(TargetX(player), Anchor(1).x - 350.0f + 480.0f + 2200.0f, 0.5f);
    EXPECT_NEAR(TargetX(a), Anchor(1).x - 350.0f + 240.0f + 2200.0f, 0.5f);
    EXPECT_EQ(Played(view->nextRoundSound), 1);
    // The speed starts to rise 7 s after the status, so by now, at 15.3 s, it has settled at its
    // new value.
    Run(7.0f);
    EXPECT_NEAR(view->raceTrackBackground->CurrentSpeedMultiplier(), 2.35f, 1e-5f);

    // Question 2: the player uses the right-answer booster; C runs out of time.
    Question();
    // An eliminated car stays through its crash and goes when the next question arrives.
    EXPECT_EQ(view->CarCount(), 3u) << "B is removed";
    Booster();
    // C is out but no wrong answer was picked, so C counts as out of time. A reaches the right
    // lane although the count names one pick.
    Status(3, {c}, {player, a}, {{AnswerId(3), 1}});
    EXPECT_EQ(Car(player)->animator->TriggerSetCount("turbo"), 1);
    EXPECT_FALSE(Car(c)->GameObject()->ActiveSelf()) << "out of time: hidden";
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(view->inLaneCoin->Transform().LocalPosition().x, 2.35f * 2800.0f + 275.0f);
    Run(0.9f);
    EXPECT_EQ(Y(player), Anchor(2).y + 50.0f);
    // At 10.4 s both drives are over: the booster's lasts until about 0.83 + 9 = 9.83 s, A's until
    // 8.25 s.
    Run(9.5f);
    EXPECT_NEAR(TargetX(player), Anchor(2).x - 350.0f + 520.0f + 2200.0f, 0.5f);
    EXPECT_NEAR(TargetX(a), Anchor(2).x - 350.0f + 240.0f + 2200.0f, 0.5f);
    EXPECT_EQ(Y(a), Anchor(2).y + 50.0f - 100.0f);
    EXPECT_EQ(Played(view->nextRoundSound), 2);
    EXPECT_EQ(Played(view->collectCoinSound), 2);
    EXPECT_EQ(Played(view->carCrashSound), 1);

    // Question 3: the player and A tap the wrong answer 1; both crash in lane 0.
    Question();
    EXPECT_EQ(view->CarCount(), 2u) << "C is removed";
    Tap(1);
    Run(2.0f);
    // Two picks of answer 1: the player is already in lane 0 and takes one, which leaves the other
    // for A.
    Status(4, {player, a}, {}, {{AnswerId(1), 2}});
    EXPECT_FALSE(view->inLaneCoin->GameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(3));
    Run(6.0f);
    EXPECT_EQ(Crashes(player), 1);
    EXPECT_EQ(Crashes(a), 1);
    EXPECT_EQ(Y(a), Anchor(0).y + 50.0f - 100.0f) << "behind the player's slot";
    EXPECT_EQ(Played(view->carCrashSound), 2) << "two crashes together: one sound";
    EXPECT_EQ(Played(view->nextRoundSound), 2);
    EXPECT_LT(TargetX(player), -1000.0f) << "pinned, whatever the moves ahead asked";

    // Home: the cars go and the track stops; the next race starts afresh.
    Bus()->Publish(Application::ReturnToHomeEvent::Topic, nullptr);
    EXPECT_EQ(view->CarCount(), 0u);
    EXPECT_FALSE(view->raceTrackBackground->IsMoving());
    // Removal empties the view's list at once, but the objects themselves need a frame to be
    // destroyed.
    Run(0.01f);
    for (const auto& car : firstCars) EXPECT_FALSE(car->IsAlive());
    // The return home forgot the players, so the new race needs its own room status before the
    // countdown.
    Room({player, a});
    Countdown();
    EXPECT_EQ(view->CarCount(), 2u);
    EXPECT_EQ(view->raceTrackBackground->CurrentSpeedMultiplier(), 2.0f);
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

// An error in the middle of handling a result must neither undo the moves already started nor
// block the next question.
TEST_F(CarRaceSceneTest, AStatusNamingARacerWithoutACarFailsToTheErrorSinkAndTheRaceGoesOn) {
    Room({player, a});
    Countdown();
    Question();
    Tap(1);
    Run(1.1f);
    // Not listed in the room status, so the countdown made no car for this racer.
    const auto stranger = Racer(77, "Late");
    // As the race socket delivers it: from work the host runs.
    host.Loop().Post([&] { Status(1, {}, {player, a, stranger}, {{AnswerId(1), 3}}); });
    // Runs the posted status, so the failure ends up in the host's error list and not in the test
    // body.
    Run(0.01f);
    ASSERT_EQ(host.UnhandledErrors().size(), 1u);
    EXPECT_NE(host.UnhandledErrors().front().find("value is not present"), std::string::npos);
    Run(2.2f);
    // About 2.2 s of the 2.25 s move have passed, hence the wide tolerance.
    EXPECT_NEAR(TargetX(player), Anchor(0).x - 350.0f + 480.0f, 1.0f)
        << "the player's move goes on";
    Run(7.0f);
    Question();
    Tap(2);
    Run(1.1f);
    EXPECT_EQ(TargetX(player), Anchor(1).x - 350.0f);
}

// Answer 9 would mean lane 8, while the scene has lanes 0 to 3. The result must pass without an
// error and leave the track as it was.
TEST_F(CarRaceSceneTest, ACorrectAnswerOutsideTheLanesMovesNoCarAndShowsNoCoin) {
    Room({player, a});
    Countdown();
    Question();
    Tap(2);
    Run(1.1f);
    Status(9, {}, {player, a}, {{AnswerId(9), 2}});
    EXPECT_FALSE(view->inLaneCoin->GameObject()->ActiveSelf());
    Run(2.0f);
    EXPECT_EQ(TargetX(a), -1000.0f) << "no lane 8 to move into";
    for (int lane = 0; lane < 4; ++lane) {
        // The player stays in lane 1 from the tap, and A, with no lane to go to, is counted in
        // none.
        EXPECT_EQ(view->CarCountInLane(lane), lane == 1 ? 1 : 0) << lane;
        EXPECT_TRUE(Shown(lane));
    }
    // Brings the time to 7 s after the status, so a coin collected late would be heard too.
    Run(5.0f);
    EXPECT_EQ(Played(view->collectCoinSound), 0);
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::CarRace
