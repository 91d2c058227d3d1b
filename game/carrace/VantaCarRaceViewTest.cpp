/*
 * Exercises the race view in a simulated scene: the tests call the view, advance game time with
 * Run, then read positions, animator triggers, active flags and sound requests. A question has an
 * order to it: PrepareForQuestion empties the lanes, the Prepare calls for opponents or player put
 * cars back at the left edge, MoveToLane gives a car its slot, CrashOnObstacle or CarCollectCoin
 * says what it waits for, and PrepareAndMoveObstacles sends the props towards it. Lanes are
 * indexed 0 to 3 while answer ids run from 1 to 4, so answer 1 belongs to lane 0.
 */
#include "app/shared/easings/Easings.h"
#include "game/carrace/VantaCarRaceView.h"
#include "platform_if/scene/GameObject.h"
#include "testing/CarRaceTestSupport.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

using Core::Domain::AnswerId;
using Norvale::Testing::CarRace::Racer;

// The helpers read the view's own lanes and clips, so expectations follow the scene's real anchors
// and not coordinates copied into the tests.
class VantaCarRaceViewTest : public Norvale::Testing::CarRace::CarRaceSceneFixture {
  protected:
    // Takes the value without a check, so the user must already have a car; a test that expects
    // none asks GetCarView directly.
    std::shared_ptr<CarView> Car(const Application::User& user) {
        return view->GetCarView(user).Value();
    }
    Scene::Vector3 Anchor(int lane) const { return view->answerLanes[lane]->LocalPosition(); }
    float X(const Scene::Component& component) const {
        return component.Transform().LocalPosition().x;
    }
    // The count covers the whole test and is never reset, so a test that plays a clip in several
    // rounds subtracts an earlier count.
    int Played(const Sound::AudioClipPtr& clip) const {
        int count = 0;
        for (const auto& request : sounds->played) count += request.AudioClip() == clip ? 1 : 0;
        return count;
    }
    // Moves the engine's game time past the crash sound's first 4 s.
    void PastStartUp() { Run(5.0f, 0.1f); }
};

TEST_F(VantaCarRaceViewTest, CreationMakesAnObstacleAtEveryLaneAnchorUnderItsContainer) {
    for (int lane = 0; lane < 4; ++lane) {
        const auto& obstacle = view->ObstacleOfLane(lane);
        ASSERT_NE(obstacle, nullptr);
        EXPECT_EQ(obstacle->Transform().Parent(), view->obstaclesContainer);
        // Obstacles hang under their own container, not under the lanes, so they are compared with
        // the anchors in world positions.
        EXPECT_EQ(obstacle->Transform().Position(), view->answerLanes[lane]->Position());
        EXPECT_EQ(obstacle->TrackBackground(), view->raceTrackBackground->GetTrackBackground());
        EXPECT_EQ(obstacle->possibleSprites, layout->ObstacleSprites);
    }
    EXPECT_EQ(view->inLaneCoin->TrackBackground(), view->raceTrackBackground->GetTrackBackground());
    EXPECT_EQ(view->CarCount(), 0u);
    EXPECT_NE(view->carCrashSound, nullptr);
}

TEST_F(VantaCarRaceViewTest, AddCarPutsTheUsersCarAtTheContainerScaledAtTheLeftEdgeOnce) {
    // Moves the container off the origin so that local and world y differ: the local y of 0 below
    // then means the car stands at the container, not at the world's origin.
    view->carsContainer->SetPosition({0, 40, 0});
    view->AddCar(player);
    const auto car = Car(player);
    EXPECT_EQ(car->Transform().Parent(), view->carsContainer);
    EXPECT_EQ(car->Transform().LocalScale(), (Scene::Vector3{0.7f, 0.7f, 1.0f}));
    EXPECT_EQ(car->GetXPosition(), -1000.0f);
    EXPECT_EQ(car->Transform().LocalPosition().y, 0.0f);
    EXPECT_EQ(car->User().Value(), player);
    EXPECT_EQ(car->characterContainer->ChildCount(), 1u);

    car->MoveToX(-350.0f, 1.0f, Easings::CubicOut);
    Run(1.1f);
    const auto objects = World().ObjectCount();
    // The name differs but the id is 42 again, and the existing car must be found by it: no second
    // car, no new object in the world and no jump back to x -1000.
    view->AddCar(Racer(42, "Me again"));  // the second countdown of a race
    EXPECT_EQ(Car(player), car);
    EXPECT_EQ(view->CarCount(), 1u);
    EXPECT_EQ(World().ObjectCount(), objects);
    EXPECT_EQ(car->GetXPosition(), -350.0f) << "the car keeps its place";
}

TEST_F(VantaCarRaceViewTest, EachLaneHandsOutTenDistinctSlotsThenTheLastForEveryLaterCar) {
    struct Slot {
        float x;
        float y;
    };
    // Offsets from the lane's anchor in the order they are handed out. The first ten fill a grid
    // of two columns (-350 and -620) and five rows (-50 to 150); entries eleven and twelve repeat
    // the tenth, because a full lane stacks later cars on its last slot.
    const std::vector<Slot> slots = {{-350, 50},  {-350, -50}, {-350, 150}, {-620, 0},
                                     {-620, 100}, {-350, 100}, {-620, 50},  {-350, 0},
                                     {-620, -50}, {-620, 150}, {-620, 150}, {-620, 150}};
    view->PrepareForQuestion();
    for (std::size_t n = 0; n < slots.size(); ++n) {
        const auto user = Racer(100 + static_cast<std::int64_t>(n));
        view->AddCar(user);
        view->MoveToLane(user, 2, 0.5f, LeftMarginDistance::None);
    }
    // Longer than the 0.5 s move, so the cars have arrived and exact positions can be compared.
    Run(0.6f);
    for (std::size_t n = 0; n < slots.size(); ++n) {
        const auto car = Car(Racer(100 + static_cast<std::int64_t>(n)));
        EXPECT_EQ(car->GetXPosition(), Anchor(2).x + slots[n].x) << "car " << n;
        EXPECT_EQ(car->Transform().LocalPosition().y, Anchor(2).y + slots[n].y) << "car " << n;
    }
    // The lane's count goes on past its ten slots; only the choice of slot stops at the last one.
    EXPECT_EQ(view->CarCountInLane(2), 12);
    EXPECT_EQ(view->CarCountInLane(1), 0);

    // Emptying the lanes concerns the counts, not the cars: the next position handed out is the
    // first slot again.
    view->PrepareForQuestion();
    EXPECT_EQ(view->CarCountInLane(2), 0);
    EXPECT_EQ(view->GetPositionForLane(2).x, Anchor(2).x - 350.0f) << "back to the first slot";
}

TEST_F(VantaCarRaceViewTest, MarginsPutTheCarFurtherRightOfTheSameSlot) {
    struct Case {
        LeftMarginDistance margin;
        float extra;
    };
    for (const Case c :
         {Case{LeftMarginDistance::None, 0.0f}, Case{LeftMarginDistance::Medium, 240.0f},
          Case{LeftMarginDistance::Large, 520.0f}}) {
        view->AddCar(player);
        // The car enters an empty lane on each pass, so it gets the first slot and the margin
        // alone accounts for the difference in x.
        view->PrepareForQuestion();
        view->MoveToLane(player, 0, 0.8333333f, c.margin);
        Run(0.9f);
        // The margin is added to the slot's offset: Medium gives -350 + 240 = -110 from the
        // anchor, and Large gives -350 + 520 = 170, which is to the right of it.
        EXPECT_EQ(Car(player)->GetXPosition(), Anchor(0).x - 350.0f + c.extra);
    }
}

TEST_F(VantaCarRaceViewTest, LanesCountFromZeroBeforeTheFirstQuestionAndOthersAreRefused) {
    view->AddCar(player);
    // No PrepareForQuestion comes first here: the lane counts must already be zero on a new view,
    // so the car gets the first slot.
    view->MoveToLane(player, 1, 1.0f, LeftMarginDistance::None);
    EXPECT_EQ(view->CarCountInLane(1), 1);
    Run(1.1f);
    EXPECT_EQ(Car(player)->GetXPosition(), Anchor(1).x - 350.0f);

    // The values -1 and 4 lie just outside the valid 0 to 3. A refused move logs the lane and
    // leaves the car where it was, even after the second the move would have taken.
    for (const int lane : {-1, 4, 17}) {
        Norvale::Testing::LoggedLines log;
        view->MoveToLane(player, lane, 1.0f, LeftMarginDistance::None);
        Run(1.1f);
        EXPECT_EQ(Car(player)->GetXPosition(), Anchor(1).x - 350.0f) << lane;
        EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr(
                                     "lane " + std::to_string(lane) + ", which is not")));
    }
}

TEST_F(VantaCarRaceViewTest, ObstaclesRunInEveryWrongLaneAndTheCoinInTheRightOneFromAfar) {
    struct Case {
        float multiplier;
        std::int64_t correct;
        bool userRight;
        float draw;
    };
    for (const Case c :
         {Case{2.0f, 2, true, 0.0f}, Case{2.0f, 4, false, 1.0f}, Case{4.0f, 1, true, 0.5f}}) {
        view->raceTrackBackground->SetCurrentSpeedMultiplier(c.multiplier);
        view->PrepareOpponentsToMove(player);
        random->fallback = c.draw;
        view->PrepareAndMoveObstacles(AnswerId(c.correct), c.userRight);
        const float from = c.multiplier * 2800.0f;
        // The start distance grows with speed, plus up to 550 by the random draw. The cases give
        // 5600 + 0 = 5600, 5600 + 550 = 6150 and 11200 + 275 = 11475.
        const float expected = from + 550.0f * c.draw;
        for (int lane = 0; lane < 4; ++lane) {
            const auto& obstacle = view->ObstacleOfLane(lane);
            // Answer ids start at 1, so correct answer 4 leaves lane 3 without an obstacle.
            const bool right = lane == c.correct - 1;
            EXPECT_EQ(obstacle->GameObject()->ActiveSelf(), !right) << lane;
            if (!right) {
                EXPECT_EQ(X(*obstacle), expected) << lane;
            }
        }
        // The coin depends on the user's answer, the gap in the obstacles does not: in the second
        // case lane 3 is left open and holds no coin.
        EXPECT_EQ(view->inLaneCoin->GameObject()->ActiveSelf(), c.userRight);
        if (c.userRight) {
            EXPECT_EQ(X(*view->inLaneCoin), expected);
            EXPECT_EQ(view->inLaneCoin->Transform().LocalPosition().y, Anchor(c.correct - 1).y);
        }
    }
    random->fallback = 0.5f;
}

TEST_F(VantaCarRaceViewTest, AnAnswerOutsideOneToFourIndexesNoLaneAndShowsNoCoin) {
    // These ids would give lane indexes -1, 4 and -4. With no right lane to leave open, all four
    // obstacles run, and the coin stays hidden although the user is said to be right.
    for (const std::int64_t id : {0LL, 5LL, -3LL}) {
        view->PrepareOpponentsToMove(player);
        Norvale::Testing::LoggedLines log;
        view->PrepareAndMoveObstacles(AnswerId(id), true);
        EXPECT_FALSE(view->inLaneCoin->GameObject()->ActiveSelf()) << id;
        for (int lane = 0; lane < 4; ++lane) {
            EXPECT_TRUE(view->ObstacleOfLane(lane)->GameObject()->ActiveSelf()) << id;
        }
        EXPECT_THAT(log.Lines(), ::testing::Contains(
                                     ::testing::HasSubstr("correct answer " + std::to_string(id))));
    }
}

TEST_F(VantaCarRaceViewTest, AtMostOneCrashSoundPlaysPerFourSecondsOfGameTime) {
    struct Case {
        float gap;
        int sounds;
    };
    // The limit itself is enough: a second request after 3.9 s is dropped, one after 4.0 s plays.
    // The gap of 0 stands for two crashes at the same moment.
    for (const Case c : {Case{3.9f, 1}, Case{4.0f, 2}, Case{0.0f, 1}, Case{6.0f, 2}}) {
        // Run again for each case, since its 5 s also outlast the gate left closed by the previous
        // case's last sound.
        PastStartUp();
        const int before = Played(view->carCrashSound);
        view->PlayCarCrashSound();
        Run(c.gap, 0.1f);
        view->PlayCarCrashSound();
        EXPECT_EQ(Played(view->carCrashSound) - before, c.sounds) << c.gap;
    }
}

TEST_F(VantaCarRaceViewTest, NoCrashSoundInTheFirstFourSecondsOfGameTime) {
    // The gate is closed from game time zero, as if a sound had just played, which is why tests
    // that need to hear a crash call PastStartUp first.
    view->PlayCarCrashSound();
    EXPECT_EQ(Played(view->carCrashSound), 0);
}

TEST_F(VantaCarRaceViewTest, ACrashedCarRidesItsObstacleAndTheCrashSoundIsGatedForAllCars) {
    PastStartUp();
    const auto opponent = Racer(7, "Seven");
    for (const auto& user : {player, opponent}) view->AddCar(user);
    view->StartRace();
    view->PrepareForQuestion();
    view->PrepareOpponentsToMove(player);
    for (const auto& user : {player, opponent}) {
        view->MoveToLane(user, 3, 2.25f, LeftMarginDistance::Medium);
        // The crash is requested before the obstacles are sent off, so nothing happens yet; the
        // car waits for the hit point of lane 3.
        view->CrashOnObstacle(user, 3);
    }
    // A draw of 0 removes the random part of the distance, which fixes the start at 2 x 2800 =
    // 5600 and makes the timing below predictable.
    random->fallback = 0.0f;
    view->PrepareAndMoveObstacles(AnswerId(1), false);
    random->fallback = 0.5f;
    const auto& obstacle = view->ObstacleOfLane(3);
    // 5600 away at 1600 a second: the hit point reaches the cars after about 3.5 s.
    Run(3.0f);
    // After 3 s the obstacle has covered 4800 and stands at 800; one more second takes it to -800,
    // so the trigger has to fall between the two checks.
    EXPECT_EQ(Car(player)->animator->TriggerSetCount("crash"), 0);
    Run(1.0f);
    EXPECT_EQ(Car(player)->animator->TriggerSetCount("crash"), 1);
    EXPECT_EQ(Car(opponent)->animator->TriggerSetCount("crash"), 1);
    EXPECT_EQ(Played(view->carCrashSound), 1) << "both cars asked; one sound";
    // The car has already crashed, so this request must not pull it off the obstacle it rides.
    view->MoveCarAhead(player, 6.0f, Easings::BackIn, 2200.0f);
    // In the position expected below, 16 is what 1600 a second comes to in a frame of 0.01 s.
    Run(1.0f);
    // The hit point is published before the track scrolls in a frame: one frame's scroll behind.
    EXPECT_EQ(Car(player)->GetXPosition(), X(*obstacle) + TrackProp::HitpointXOffset + 16.0f);
    EXPECT_LT(Car(player)->GetXPosition(), -300.0f) << "carried off to the left";
}

TEST_F(VantaCarRaceViewTest, ThePlayerCollectsTheCoinWhenItPassesBehindTheCar) {
    view->AddCar(player);
    view->StartRace();
    view->PrepareForQuestion();
    view->PreparePlayerToMove(player, false);
    view->MoveToLane(player, 0, 1.0f, LeftMarginDistance::None);
    view->CarCollectCoin(player);
    view->PrepareAndMoveObstacles(AnswerId(1), true);
    // At speed 2 the coin starts 5600 to 6150 away and covers 4800 in 3 s, so it is still at 800
    // or more; by 4.5 s it has had time for 7200.
    Run(3.0f);
    EXPECT_EQ(view->inLaneCoin->animator->TriggerSetCount("collect"), 0);
    Run(1.5f);
    EXPECT_EQ(view->inLaneCoin->animator->TriggerSetCount("collect"), 1);
    EXPECT_EQ(Played(view->collectCoinSound), 1);
    // Taken while the track is still scrolling, so an unchanged x a second later means the
    // collected coin no longer moves with it.
    const float collectedAt = X(*view->inLaneCoin);
    Run(1.0f);
    EXPECT_EQ(X(*view->inLaneCoin), collectedAt) << "a collected coin stays";
    EXPECT_EQ(Played(view->collectCoinSound), 1);
}

TEST_F(VantaCarRaceViewTest, StartRaceRunsTheTrackFromSpeedTwoWithPropsHiddenAndRaceMusic) {
    view->AddCar(player);
    // A speed left over from earlier driving, to show that StartRace sets 2.0 itself and does not
    // carry on from the current value.
    view->raceTrackBackground->SetCurrentSpeedMultiplier(3.4f);
    view->StartRace();
    EXPECT_EQ(view->raceTrackBackground->CurrentSpeedMultiplier(), 2.0f);
    EXPECT_TRUE(view->raceTrackBackground->IsMoving());
    EXPECT_TRUE(Car(player)->IsRunning());
    EXPECT_EQ(Car(player)->animator->TriggerSetCount("run"), 1);
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_FALSE(view->ObstacleOfLane(lane)->GameObject()->ActiveSelf());
    }
    EXPECT_FALSE(view->inLaneCoin->GameObject()->ActiveSelf());
    EXPECT_EQ(musicPlayer->LastPlayedClip(), musicPlayer->gameMusic);
    view->StopRace();
    EXPECT_FALSE(view->raceTrackBackground->IsMoving());
}

TEST_F(VantaCarRaceViewTest, OpponentsGoBackToTheLeftEdgeWhileThePlayerStays) {
    const auto opponent = Racer(8);
    view->AddCar(player);
    view->AddCar(opponent);
    Car(player)->ForceToX(120.0f);
    Car(opponent)->ForceToX(300.0f);
    // Hiding first shows that preparing the opponents also brings a hidden car back, active and
    // running, for the next question.
    view->HideUntilNextQuestion(opponent);
    view->PrepareOpponentsToMove(player);
    EXPECT_EQ(Car(player)->GetXPosition(), 120.0f);
    EXPECT_EQ(Car(opponent)->GetXPosition(), -1000.0f);
    EXPECT_TRUE(Car(opponent)->GameObject()->ActiveSelf());
    EXPECT_TRUE(Car(opponent)->IsRunning());

    // Unlike the call for opponents, this one does move the player to the left edge; passing true
    // also fires the turbo animation.
    view->PreparePlayerToMove(player, true);
    EXPECT_EQ(Car(player)->GetXPosition(), -1000.0f);
    EXPECT_EQ(Car(player)->animator->TriggerSetCount("turbo"), 1);
}

TEST_F(VantaCarRaceViewTest, AUserWithoutACarIsIgnoredOrRefusedAsTheOperationSays) {
    const auto stranger = Racer(99);
    // Calls that end or decorate a car's turn accept a user without one, and RemoveAllCars accepts
    // an empty race. The three that have to place or move a car throw instead.
    view->HideUntilNextQuestion(stranger);
    view->CrashOnObstacle(stranger, 1);
    view->CarCollectCoin(stranger);
    view->RemoveCar(stranger);
    view->RemoveAllCars();
    EXPECT_THROW(view->PreparePlayerToMove(stranger, false), std::exception);
    EXPECT_THROW(view->MoveToLane(stranger, 1, 1.0f, LeftMarginDistance::None), std::exception);
    EXPECT_THROW(view->MoveCarAhead(stranger, 1.0f, Easings::Linear, 10.0f), std::exception);

    view->AddCar(player);
    view->AddCar(stranger);
    // Keeps the car reachable after its removal, so that IsAlive can still be asked once the view
    // has let go of it.
    const auto car = Car(stranger);
    view->RemoveCar(stranger);
    EXPECT_TRUE(view->GetCarView(stranger).IsNothing());
    view->RemoveAllCars();
    Run(0.01f);
    EXPECT_FALSE(car->IsAlive());
    EXPECT_EQ(view->CarCount(), 0u);
}

TEST_F(VantaCarRaceViewTest, TheRaceSoundsPlayTheirClipsOnce) {
    // Requested at game time zero, where the crash sound would be held back: these four clips do
    // not wait for its gate.
    view->PlayPlayerAccelerationSound();
    view->PlayOpponentsAccelerationSound();
    view->PlayNextRoundSound();
    view->PlayCollectCoinSound();
    EXPECT_EQ(Played(view->playerAccelerationSound), 1);
    EXPECT_EQ(Played(view->opponentsAccelerationSound), 1);
    EXPECT_EQ(Played(view->nextRoundSound), 1);
    EXPECT_EQ(Played(view->collectCoinSound), 1);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::CarRace
