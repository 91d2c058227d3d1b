/*
 * Turns a race layout into a tree of scene objects and hands the world two builders, one for the
 * whole race view and one for a single obstacle. Registration builds no objects; it stores the
 * layout with each builder, which reads it on every run. The view builder makes the track first,
 * then a stage with lanes, containers and coin, and stores these parts in the view component on
 * the root. The view also receives the obstacle template's name, which ties the two builders
 * together.
 */
#include "game/carrace/CarRaceTemplates.h"

#include "app/shared/ui/TemplateParts.h"
#include "game/carrace/BackgroundImage.h"
#include "game/carrace/CoinView.h"
#include "game/carrace/ObstacleView.h"
#include "game/carrace/RaceTrackBackground.h"
#include "game/carrace/VantaCarRaceView.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

std::shared_ptr<Scene::GameObject> Child(Scene::World& world, std::string name,
                                         Scene::GameObject& parent) {
    auto child = world.CreateObject(std::move(name));
    child->Transform().SetParent(&parent.Transform(), false);
    return child;
}

std::shared_ptr<RaceTrackBackground> BuildTrack(Scene::World& world, const CarRaceLayout& layout,
                                                Scene::GameObject& root) {
    auto trackObject = Child(world, "Track", root);
    auto track = trackObject->AddComponent<RaceTrackBackground>();
    for (const auto& layerLayout : layout.Layers) {
        auto layerObject = Child(world, layerLayout.Name, *trackObject);
        layerObject->Transform().SetLocalPosition({0, layerLayout.Y, 0});
        auto layer = layerObject->AddComponent<BackgroundImage>();
        layer->speed = layerLayout.Speed;
        layer->imagesToRender = layerLayout.ImagesToRender;
        // The tile's size goes through its rect transform, so it is made with CreateChild instead
        // of the plain Child.
        auto tile = Application::SharedUI::CreateChild(world, "Tile", *layerObject);
        tile->GetRectTransform()->SetSizeDelta({layerLayout.TileWidth, layerLayout.TileHeight});
        layer->firstImage = tile->AddComponent<UI::Image>();
        layer->firstImage->SetSprite(layerLayout.Sprite);
        // Must stay ahead of the next line, whose move leaves `layer` empty. If several layers are
        // flagged, the last one wins; if none is, trackBackground keeps its default.
        if (layerLayout.Track) track->trackBackground = layer;
        track->allBackgrounds.push_back(std::move(layer));
    }
    return track;
}

std::shared_ptr<CoinView> BuildCoin(Scene::World& world, const CarRaceLayout& layout,
                                    Scene::GameObject& stage) {
    auto coinObject = Child(world, "Coin", stage);
    coinObject->AddComponent<UI::Image>()->SetSprite(layout.CoinSprite);
    auto coin = coinObject->AddComponent<CoinView>();
    coin->animator = coinObject->AddComponent<Animation::Animator>();
    // The label sits on a child object, so it moves with the coin, while picture, view and
    // animator share the coin object itself.
    coin->amount =
        Application::SharedUI::CreateChild(world, "Amount", *coinObject)->AddComponent<UI::Label>();
    return coin;
}

std::shared_ptr<Scene::GameObject> BuildCarRaceView(Scene::World& world,
                                                    const CarRaceLayout& layout) {
    auto root = world.CreateObject(CarRaceViewTemplate);
    auto track = BuildTrack(world, layout, *root);
    // Everything the cars compare their x with stands in the stage's frame.
    auto stage = Child(world, "Stage", *root);
    auto lanes = Child(world, "Lanes", *stage);
    // The component is added before its fields are filled, so they hold their defaults until the
    // assignments below have run.
    auto view = root->AddComponent<VantaCarRaceView>();
    // Anchors are pushed in layout order, so the index in answerLanes is the lane number: answer 3
    // is lane 2 and uses the third anchor, "Lane2".
    for (std::size_t lane = 0; lane < layout.LaneAnchors.size(); ++lane) {
        auto anchor = Child(world, "Lane" + std::to_string(lane), *lanes);
        anchor->Transform().SetLocalPosition(
            {layout.LaneAnchors[lane].x, layout.LaneAnchors[lane].y, 0});
        view->answerLanes.push_back(&anchor->Transform());
    }
    // The view keeps bare pointers to the containers and lane anchors. They own nothing and are
    // valid only as long as those objects live.
    view->obstaclesContainer = &Child(world, "Obstacles", *stage)->Transform();
    view->carsContainer = &Child(world, "Cars", *stage)->Transform();
    view->inLaneCoin = BuildCoin(world, layout, *stage);
    // The same layout field names the template registered for BuildObstacle, so the view's name
    // and the registered one cannot drift apart.
    view->obstaclePrefab = layout.ObstacleTemplate;
    view->raceTrackBackground = std::move(track);
    view->playerAccelerationSound = Engine::AudioClips::Load(layout.Sounds.PlayerAcceleration);
    view->opponentsAccelerationSound =
        Engine::AudioClips::Load(layout.Sounds.OpponentsAcceleration);
    view->carCrashSound = Engine::AudioClips::Load(layout.Sounds.CarCrash);
    view->collectCoinSound = Engine::AudioClips::Load(layout.Sounds.CollectCoin);
    view->nextRoundSound = Engine::AudioClips::Load(layout.Sounds.NextRound);
    return root;
}

std::shared_ptr<Scene::GameObject> BuildObstacle(Scene::World& world, const CarRaceLayout& layout) {
    auto root = world.CreateObject(layout.ObstacleTemplate);
    auto obstacle = root->AddComponent<ObstacleView>();
    obstacle->image = root->AddComponent<UI::Image>();
    // The image gets no sprite here; the view receives the whole list of candidates instead.
    obstacle->possibleSprites = layout.ObstacleSprites;
    return root;
}

}  // namespace

// The layout must not be null, since its obstacle template name is read right away. Both lambdas
// capture the shared pointer by value, which keeps the layout alive for as long as either builder
// exists.
void RegisterCarRaceTemplates(Scene::World& world, std::shared_ptr<const CarRaceLayout> layout) {
    world.RegisterTemplate(CarRaceViewTemplate,
                           [layout](Scene::World& w) { return BuildCarRaceView(w, *layout); });
    world.RegisterTemplate(layout->ObstacleTemplate,
                           [layout](Scene::World& w) { return BuildObstacle(w, *layout); });
}

}  // namespace Norvale::Features::Gameplay::CarRace
