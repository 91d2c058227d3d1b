/*
 * Reads the race layout from JSON and checks it on the way, so that a loaded layout keeps the
 * rules its users build on: four anchors, at least one layer, positive tile widths, one track
 * layer. Load asks for the resource, whose JSON conversion lands in from_json; this takes the
 * members in turn through the small typed readers above it, and the first broken rule ends the
 * reading through Reject.
 */
#include "game/carrace/CarRaceLayout.h"

#include "app/shared/utils/AssetFields.h"
#include "platform_if/resources/JsonAsset.h"
#include "platform_if/runtime/Exceptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

using Utils::AssetFields::Reject;
using Utils::AssetFields::RequireObject;

// The reference points into `json`, so it is good only while that document lives. The last line
// relies on Reject throwing, as `found` would otherwise be the end iterator.
const nlohmann::json& Member(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end()) Reject(json, std::string("the race layout needs \"") + key + "\"");
    return *found;
}

float Number(const nlohmann::json& json, const char* key) {
    const auto& value = Member(json, key);
    if (!value.is_number()) Reject(value, std::string("\"") + key + "\" must be a number");
    return value.get<float>();
}

// The fallback stands in for a missing key only; a key that is present but holds null or a text is
// still rejected by Number.
float NumberOr(const nlohmann::json& json, const char* key, float fallback) {
    return json.contains(key) ? Number(json, key) : fallback;
}

std::string Text(const nlohmann::json& json, const char* key) {
    const auto& value = Member(json, key);
    if (!value.is_string()) Reject(value, std::string("\"") + key + "\" must be a text");
    return value.get<std::string>();
}

CarRaceLayerLayout Layer(const nlohmann::json& json) {
    RequireObject(json, "a track layer");
    CarRaceLayerLayout layer;
    layer.Name = Text(json, "name");
    layer.Sprite = Text(json, "sprite");
    layer.TileWidth = Number(json, "tileWidth");
    if (!(layer.TileWidth > 0)) Reject(json, "a track layer needs a positive \"tileWidth\"");
    layer.TileHeight = NumberOr(json, "tileHeight", 0);
    layer.Speed = NumberOr(json, "speed", layer.Speed);
    // The cast drops the fraction before the check: 2.9 gives 2 tiles, while 0.5 gives 0 and is
    // rejected.
    layer.ImagesToRender = static_cast<int>(NumberOr(json, "imagesToRender", 4));
    if (layer.ImagesToRender < 1) Reject(json, "a track layer needs at least one tile");
    layer.Y = NumberOr(json, "y", 0);
    if (json.contains("track")) {
        if (!json["track"].is_boolean()) Reject(json, "\"track\" must be true or false");
        layer.Track = json["track"].get<bool>();
    }
    return layer;
}

}  // namespace

// nlohmann finds this function by argument-dependent lookup. It appends to the lists, so `layout`
// has to come in empty, as a default-constructed one does.
void from_json(const nlohmann::json& json, CarRaceLayout& layout) {
    RequireObject(json, "the race layout");
    const auto& anchors = Member(json, "laneAnchors");
    if (!anchors.is_array() || anchors.size() != 4) {
        Reject(json, "the race layout needs exactly four \"laneAnchors\"");
    }
    for (const auto& anchor : anchors) {
        RequireObject(anchor, "a lane anchor");
        layout.LaneAnchors.push_back({Number(anchor, "x"), Number(anchor, "y")});
    }
    layout.ObstacleTemplate = Text(json, "obstacleTemplate");
    const auto& sprites = Member(json, "obstacleSprites");
    if (!sprites.is_array()) Reject(sprites, "\"obstacleSprites\" must be a list of names");
    // An empty list passes; an entry that is not a string makes the conversion itself throw.
    layout.ObstacleSprites = sprites.get<std::vector<std::string>>();
    layout.CoinSprite = Text(json, "coinSprite");
    const auto& layers = Member(json, "layers");
    if (!layers.is_array() || layers.empty()) Reject(json, "the race layout needs \"layers\"");
    for (const auto& layer : layers) layout.Layers.push_back(Layer(layer));
    // Counted over the finished list, since a single layer cannot tell: neither none nor two may
    // pass.
    const auto tracks = std::count_if(layout.Layers.begin(), layout.Layers.end(),
                                      [](const CarRaceLayerLayout& layer) { return layer.Track; });
    if (tracks != 1) Reject(layers, "exactly one layer is the \"track\"");
    const auto& sounds = Member(json, "sounds");
    RequireObject(sounds, "the race sounds");
    layout.Sounds.PlayerAcceleration = Text(sounds, "playerAcceleration");
    layout.Sounds.OpponentsAcceleration = Text(sounds, "opponentsAcceleration");
    layout.Sounds.CarCrash = Text(sounds, "carCrash");
    layout.Sounds.CollectCoin = Text(sounds, "collectCoin");
    layout.Sounds.NextRound = Text(sounds, "nextRound");
}

std::shared_ptr<const CarRaceLayout> CarRaceLayout::Load(std::string_view resourceName) {
    auto layout = Engine::Resources::Load<CarRaceLayout>(resourceName);
    // An empty result means a missing resource; a malformed one has already thrown during the
    // load.
    if (!layout) {
        throw System::InvalidOperationException("The race layout \"" + std::string(resourceName) +
                                                "\" is missing");
    }
    return std::make_shared<const CarRaceLayout>(std::move(*layout));
}

}  // namespace Norvale::Features::Gameplay::CarRace
