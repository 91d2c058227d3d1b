/*
 * Runs a follower in a hosted scene with scripted random values and exact frame times. The three
 * routes are straight with evenly spaced points, which makes the cubic linear: x is the route's
 * start plus 3t, so each expected position can be worked out by hand. Start takes its random
 * values on the first frame, so the script must be installed before any frame runs.
 */
#include "app/shared/easings/BezierFollow.h"
#include "host/scene/SceneHost.h"
#include "platform_if/random/Random.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace Norvale::Application {
namespace {

// Hands out the given values in order. The queue must hold one for each draw, as taking from an
// empty deque is undefined.
class ScriptedRandom final : public Engine::IRandomSource {
  public:
    explicit ScriptedRandom(std::deque<float> values) : values_(std::move(values)) {}
    float Value() override {
        const float value = values_.front();
        values_.pop_front();
        return value;
    }

  private:
    std::deque<float> values_;
};

class BezierFollowTest : public ::testing::Test {
  protected:
    // A straight route from (x0, y) to (x0 + 3, y) through points one apart.
    std::shared_ptr<BezierPath> Route(float x0, float y) {
        auto object = host_.World().CreateObject("Route");
        auto path = object->AddComponent<BezierPath>();
        BezierPath::ControlPointArray points;
        for (int i = 0; i < 4; ++i) {
            points[static_cast<std::size_t>(i)] = host_.World().CreateObject("P");
            // The depth of 5 differs from 0 so that a test can tell that the follower does not
            // take it over.
            points[static_cast<std::size_t>(i)]->Transform().SetPosition(
                Scene::Vector3(x0 + static_cast<float>(i), y, 5.0f));
        }
        path->SetControlPoints(points);
        return path;
    }

    // The first random value sets the speed, 0.3 + 0.2 * value, and the second the direction,
    // forward above 0.5. The source is kept in the fixture so that it outlasts this call.
    std::shared_ptr<BezierFollow> Follower(std::deque<float> random) {
        random_ = std::make_unique<Engine::ScopedRandomSource>(
            std::make_shared<ScriptedRandom>(std::move(random)));
        auto follower = host_.World().CreateObject("Car")->AddComponent<BezierFollow>();
        follower->SetRoutes({Route(0, 0), Route(10, 1), Route(20, 2)});
        return follower;
    }

    Host::ScopedSceneHost host_;
    std::unique_ptr<Engine::ScopedRandomSource> random_;
};

TEST_F(BezierFollowTest, StartPicksSpeedAndDirectionFromTheRandomSource) {
    auto follower = Follower({0.5f, 0.9f});
    EXPECT_EQ(follower->SpeedModifier(), 0.5f) << "until it starts";
    // A frame of zero length lets Start run without moving the follower along its route. The value
    // 0.5 gives the speed 0.3 + 0.2 * 0.5 = 0.4.
    host_.RunFrames(1, 0.0f);
    EXPECT_FLOAT_EQ(follower->SpeedModifier(), 0.4f);
    EXPECT_TRUE(follower->DirectionForward());
}

TEST_F(BezierFollowTest, ForwardRunsEachRouteFromItsFirstPointAndMovesTheObject) {
    // A first value of 1 gives the speed 0.5, so each one-second frame adds 0.5 to t.
    auto follower = Follower({1.0f, 1.0f});
    host_.RunFrames(1, 1.0f);  // t = 0.5 on route 0
    EXPECT_FLOAT_EQ(follower->TParam(), 0.5f);
    EXPECT_FLOAT_EQ(follower->ResultPosition().x, 1.5f);
    const auto position = follower->Transform().Position();
    EXPECT_FLOAT_EQ(position.x, 1.5f);
    EXPECT_EQ(position.z, 0.0f);
    host_.RunFrames(1, 1.0f);  // t = 1: the end of route 0
    EXPECT_FLOAT_EQ(follower->ResultPosition().x, 3.0f);
    host_.RunFrames(1, 1.0f);  // the route ends
    EXPECT_EQ(follower->RouteToGo(), 1);
    EXPECT_EQ(follower->TParam(), 0.0f);
    host_.RunFrames(1, 1.0f);  // route 1 starts the frame after
    // t is 0.5 again, now on the route that begins at x = 10: 10 + 1.5.
    EXPECT_FLOAT_EQ(follower->ResultPosition().x, 11.5f);
    EXPECT_FLOAT_EQ(follower->ResultPosition().y, 1.0f);
}

TEST_F(BezierFollowTest, BackwardFromRouteZeroGoesOnWithTheLastRouteRunFromItsEnd) {
    auto follower = Follower({1.0f, 0.2f});
    host_.RunFrames(1, 0.5f);  // t = 0.25 on route 0, from P3 to P0
    EXPECT_FALSE(follower->DirectionForward());
    // Backward measures from the far end: 3 - 3 * 0.25 = 2.25.
    EXPECT_FLOAT_EQ(follower->ResultPosition().x, 2.25f);
    // Three frames bring t to 0.5, 0.75 and 1; the fourth closes the route and steps from index 0
    // to 2.
    host_.RunFrames(4, 0.5f);
    EXPECT_EQ(follower->RouteToGo(), 2);
    host_.RunFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(follower->ResultPosition().x, 22.25f);
}

TEST_F(BezierFollowTest, StopFollowHoldsTheObjectUntilFollowBezierGoesOnFromTheSameProgress) {
    auto follower = Follower({1.0f, 1.0f});
    host_.RunFrames(1, 0.5f);
    follower->StopFollow();
    host_.RunFrames(3, 0.5f);
    EXPECT_FLOAT_EQ(follower->TParam(), 0.25f);
    EXPECT_FLOAT_EQ(follower->Transform().Position().x, 0.75f);
    // The new speed applies to the kept progress: 0.25 + 0.5 s * 1.0 = 0.75, hence x = 2.25.
    follower->FollowBezier(1.0f, true);
    host_.RunFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(follower->TParam(), 0.75f);
    EXPECT_FLOAT_EQ(follower->ResultPosition().x, 2.25f);
    EXPECT_TRUE(host_.UnhandledErrors().empty());
}

}  // namespace
}  // namespace Norvale::Application
