#pragma once
// One tiled layer of the race track: `imagesToRender` copies of its first tile side by side,
// scrolled to the left at `speed` x the track's speed multiplier and wrapped every tile width.
// Every scroll publishes how far the layer has gone, which the track's props follow.
//
//   layer->UpdatePosition(deltaTime);          // RaceTrackBackground does this every frame
//   layer->GetXPositionStream().Subscribe([](float scrolled) { ... });
//
// Main thread only. A scroll allocates nothing.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/ui/Image.h"

#include <memory>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {

class BackgroundImage : public Scene::Component {
  public:
    // Settings of the layer.
    // The first tile; the horizontal size of its rectangle is the tile width.
    std::shared_ptr<UI::Image> firstImage;
    // Scene units per second at multiplier 1.
    float speed = 800.0f;
    int imagesToRender = 4;

    // Builds the tiles: the first at local x -width, then copies of its object as children of
    // the layer at k x width - width.
    void InstantiateImages();
    const std::vector<Scene::Transform*>& Images() const { return images_; }
    // 0 without a first tile.
    float GetImageWidth() const;
    // Sets the local x of a transform, keeping y and z.
    static void SetX(Scene::Transform& transform, float x);
    // Scrolls by one frame: publishes the new distance and moves the layer to -(distance mod
    // tile width).
    void UpdatePosition(float deltaTime);
    void ResetPosition() { virtualXPosition_ = 0.0f; }
    float VirtualXPosition() const { return virtualXPosition_; }
    Reactive::Observable<float> GetXPositionStream() const { return xPosition_->AsObservable(); }
    float SpeedMultiplier() const { return speedMultiplier_; }
    void SetSpeedMultiplier(float multiplier) { speedMultiplier_ = multiplier; }

  private:
    std::vector<Scene::Transform*> images_;
    float speedMultiplier_ = 1.0f;
    float virtualXPosition_ = 0.0f;
    std::shared_ptr<Reactive::Subject<float>> xPosition_ =
        std::make_shared<Reactive::Subject<float>>();
};

}  // namespace Norvale::Features::Gameplay::CarRace
