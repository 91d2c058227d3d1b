#pragma once
// The race scene's layout, an editor-made asset loaded from "Race/CarRaceLayout": where the four
// lane anchors stand, the obstacle template and its sprites, the coin's picture, the track's
// layers and the race's sound clips. The lane anchors, the cars' container, the obstacles'
// container and the coin's parent are all placed in one frame of reference (the stage), so
// cars, obstacles and the coin compare their x as plain numbers.
//
//   {"laneAnchors": [{"x": 0, "y": 330}, ...], "obstacleTemplate": "Race/Obstacle",
//    "obstacleSprites": ["Race/Obstacles/Cone"], "coinSprite": "Race/Coin",
//    "layers": [{"name": "Road", "sprite": "Race/Track/Road", "tileWidth": 1024,
//                "tileHeight": 600, "speed": 800, "imagesToRender": 4, "y": 0, "track": true}],
//    "sounds": {"playerAcceleration": "Audio/Clips/accelerate", ...}}

#include "platform_if/scene/Vector2.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {

struct CarRaceLayerLayout {
    std::string Name;
    std::string Sprite;
    float TileWidth = 0;
    float TileHeight = 0;
    float Speed = 800;
    int ImagesToRender = 4;
    float Y = 0;
    // The layer that obstacles and the coin follow; exactly one.
    bool Track = false;
};

struct CarRaceSounds {
    std::string PlayerAcceleration;
    std::string OpponentsAcceleration;
    std::string CarCrash;
    std::string CollectCoin;
    std::string NextRound;
};

struct CarRaceLayout {
    static constexpr const char* ResourceName = "Race/CarRaceLayout";

    // Exactly four, lane 0 first.
    std::vector<Scene::Vector2> LaneAnchors;
    std::string ObstacleTemplate;
    std::vector<std::string> ObstacleSprites;
    std::string CoinSprite;
    std::vector<CarRaceLayerLayout> Layers;
    CarRaceSounds Sounds;

    // Throws InvalidOperationException when there is no such resource and
    // System::FormatException, naming it, when it is not a layout as above.
    static std::shared_ptr<const CarRaceLayout> Load(std::string_view resourceName = ResourceName);
};

void from_json(const nlohmann::json& json, CarRaceLayout& layout);

}  // namespace Norvale::Features::Gameplay::CarRace
