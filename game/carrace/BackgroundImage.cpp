/*
 * Lays out one layer's tiles and scrolls them by moving the layer's own transform, while the
 * copied tiles, its children, keep their local x. InstantiateImages has to run first for there to
 * be a row. UpdatePosition then keeps the layer within one tile width of its origin, so the same
 * few tiles serve any distance.
 */
#include "game/carrace/BackgroundImage.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"

#include <cmath>

namespace Norvale::Features::Gameplay::CarRace {

void BackgroundImage::InstantiateImages() {
    images_.clear();
    if (!firstImage || imagesToRender <= 0) return;
    const float width = GetImageWidth();
    auto& first = firstImage->Transform();
    images_.reserve(static_cast<std::size_t>(imagesToRender));
    images_.push_back(&first);
    // The row starts one tile left of the layer: with width 1000 and four tiles the local x are
    // -1000, 0, 1000 and 2000.
    SetX(first, -width);
    const auto original = firstImage->GameObject();
    for (int k = 1; k < imagesToRender; ++k) {
        auto tile = World().Instantiate(*original, &Transform());
        images_.push_back(&tile->Transform());
        SetX(tile->Transform(), static_cast<float>(k) * width - width);
    }
}

float BackgroundImage::GetImageWidth() const {
    if (!firstImage) return 0.0f;
    const Scene::RectTransform* rect = firstImage->GetRectTransform();
    return rect != nullptr ? rect->GetRect().width : 0.0f;
}

void BackgroundImage::SetX(Scene::Transform& transform, float x) {
    auto position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void BackgroundImage::UpdatePosition(float deltaTime) {
    virtualXPosition_ += speed * deltaTime * speedMultiplier_;
    xPosition_->OnNext(virtualXPosition_);
    // The distance keeps growing while the layer wraps: 2300 scrolled over tiles of 1000 puts it
    // at -300.
    const float width = GetImageWidth();
    // A layer without a tile width has nothing to wrap.
    SetX(Transform(), width > 0.0f ? -std::fmod(virtualXPosition_, width) : 0.0f);
}

}  // namespace Norvale::Features::Gameplay::CarRace
