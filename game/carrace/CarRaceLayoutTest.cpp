/*
 * Checks the race layout from both sides, and the random choice of a car's follower. The first
 * test reads the shipped asset and holds it to more than the loader does, the second feeds in
 * broken layouts built from valid parts, and the swarm test scripts the random source so that each
 * choice is known beforehand.
 */
#include "app/shared/easings/BezierFollow.h"
#include "game/carrace/CarRaceLayout.h"
#include "game/carrace/CarView.h"
#include "game/carrace/CarsSwarm.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/scene/GameObject.h"
#include "testing/CarRaceTestSupport.h"
#include "testing/FeatureStorageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

TEST(CarRaceLayoutTest, TheShippedLayoutHasFourLanesOneTrackLayerAndEveryClip) {
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    const auto layout = CarRaceLayout::Load();
    ASSERT_EQ(layout->LaneAnchors.size(), 4u);
    // Starts at 1 because each lane is compared with the one above it: y must fall strictly from
    // lane 0 to lane 3, an order the loader does not check.
    for (std::size_t lane = 1; lane < 4; ++lane) {
        EXPECT_LT(layout->LaneAnchors[lane].y, layout->LaneAnchors[lane - 1].y)
            << "lane 0 is the top lane";
    }
    EXPECT_EQ(std::count_if(layout->Layers.begin(), layout->Layers.end(),
                            [](const CarRaceLayerLayout& layer) { return layer.Track; }),
              1);
    EXPECT_EQ(layout->Layers.size(), 3u);
    // The loader lets an empty sprite list through, so it is checked here.
    EXPECT_FALSE(layout->ObstacleSprites.empty());
    for (const auto& clip :
         {layout->Sounds.PlayerAcceleration, layout->Sounds.OpponentsAcceleration,
          layout->Sounds.CarCrash, layout->Sounds.CollectCoin, layout->Sounds.NextRound}) {
        EXPECT_TRUE(Engine::Resources::LoadText(clip).has_value()) << clip;
    }
}

TEST(CarRaceLayoutTest, ALayoutThatCannotPlaceTheRaceIsRejectedByName) {
    const std::string layer =
        R"({"name": "Road", "sprite": "r", "tileWidth": 1000, "track": true})";
    const std::string sounds =
        R"({"playerAcceleration": "a", "opponentsAcceleration": "b", "carCrash": "c",
            "collectCoin": "d", "nextRound": "e"})";
    const std::string anchors = R"([{"x": 0, "y": 3}, {"x": 0, "y": 2}, {"x": 0, "y": 1},
                                    {"x": 0, "y": 0}])";
    // Joins the three varying parts into a full layout; the other members stay valid, so a
    // rejection comes from the part under test.
    const auto layout = [&](const std::string& lanes, const std::string& layers,
                            const std::string& sound) {
        return R"({"laneAnchors": )" + lanes +
               R"(, "obstacleTemplate": "Race/Obstacle", "obstacleSprites": ["cone"],
                  "coinSprite": "coin", "layers": )" +
               layers + R"(, "sounds": )" + sound + "}";
    };
    // In turn: a root that is a list, no lanes, a single lane, no layers, no track layer, two
    // track layers, a tile width of zero, and sounds that lack "playerAcceleration", the first
    // clip read.
    Features::Testing::ExpectRejectedAssets(
        "Race/Layout",
        {"[]", layout("[]", "[" + layer + "]", sounds),
         layout(R"([{"x": 0, "y": 3}])", "[" + layer + "]", sounds), layout(anchors, "[]", sounds),
         layout(anchors, R"([{"name": "Road", "sprite": "r", "tileWidth": 1000}])", sounds),
         layout(anchors, "[" + layer + ", " + layer + "]", sounds),
         layout(anchors, R"([{"name": "Road", "sprite": "r", "tileWidth": 0, "track": true}])",
                sounds),
         layout(anchors, "[" + layer + "]", R"({"carCrash": "c"})")},
        [] { CarRaceLayout::Load("Race/Layout"); });
}

class CarsSwarmTest : public Norvale::Testing::CarRace::CarRaceFixture {};

TEST_F(CarsSwarmTest, ACarGetsOneOfTheFollowersAtRandom) {
    auto swarm = World().CreateObject("Swarm")->AddComponent<CarsSwarm>();
    const auto car = World().Instantiate<CarView>("Cars/ClassicCar");
    EXPECT_EQ(swarm->GetFollower(*car), nullptr);
    EXPECT_EQ(swarm->GetCarFollower(*car), nullptr);
    for (int i = 0; i < 3; ++i) {
        swarm->bezierFollows.push_back(
            World().CreateObject("Follower")->AddComponent<Application::BezierFollow>());
    }
    // One draw serves each lookup: over three followers 0.0 picks index 0, 0.5 index 1 and 1.0
    // index 2, so the top of the range must stay on the last follower. The fourth draw, 0.5, is
    // for GetCarFollower, which gives the transform of the follower at index 1.
    random->Push({0.0f, 0.5f, 1.0f, 0.5f});
    EXPECT_EQ(swarm->GetFollower(*car), swarm->bezierFollows[0]);
    EXPECT_EQ(swarm->GetFollower(*car), swarm->bezierFollows[1]);
    EXPECT_EQ(swarm->GetFollower(*car), swarm->bezierFollows[2]);
    EXPECT_EQ(swarm->GetCarFollower(*car), &swarm->bezierFollows[1]->Transform());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::CarRace
