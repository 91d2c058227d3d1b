/*
 * Checks that a race in full motion runs its frames without allocating, counted over about one
 * second of play after a few start-up frames.
 */
#include "game/carrace/VantaCarRaceView.h"
#include "testing/AllocationCounter.h"
#include "testing/CarRaceTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

using Norvale::Testing::CarRace::Racer;

class CarRaceAllocationTest : public Norvale::Testing::CarRace::CarRaceSceneFixture {};

TEST_F(CarRaceAllocationTest, ASteadyRaceFrameAllocatesNothing) {
    // The player and ids 1 to 7 make eight cars.
    std::vector<Application::User> users = {player};
    for (std::int64_t id = 1; id < 8; ++id) users.push_back(Racer(id));
    Norvale::Testing::CarRace::StageBusyRace(*view, users);
    // The first frames start the tweens' and the track's shared timelines.
    host.RunFrames(3, 1.0f / 60.0f);
    const long allocations = Norvale::Testing::AllocationsOf(
        [&] { host.Loop().RunFrames(60, std::chrono::microseconds(16667)); });
    EXPECT_EQ(allocations, 0);
    // These checks show that the counted frames were busy ones: with cars standing still or the
    // coin hidden, a count of zero would prove little.
    for (const auto& user : users) EXPECT_TRUE(view->GetCarView(user).Value()->IsMoving());
    EXPECT_TRUE(view->inLaneCoin->GameObject()->ActiveSelf());
    EXPECT_TRUE(host.UnhandledErrors().empty());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::CarRace
