/*
 * Derives a widget's rectangle and offsets from its anchors, pivot, anchored position and size
 * delta. Nothing is cached: each query walks up through the parents' rectangles, so a change
 * higher up shows at once.
 */
#include "platform_if/scene/RectTransform.h"

#include "platform_if/scene/GameObject.h"

namespace Norvale::Scene {

Scene::Transform& RectTransform::Transform() const {
    return owner_.Transform();
}

Rect RectTransform::ParentRect() const {
    const Scene::Transform* parent = owner_.Transform().Parent();
    // Without a parent rectangle the anchors span nothing, so the size is the size delta alone and
    // the anchor reference is the origin.
    if (parent == nullptr) return {};
    const RectTransform* parentRect = parent->GameObject().GetRectTransform();
    return parentRect == nullptr ? Rect{} : parentRect->GetRect();
}

Vector2 RectTransform::ParentSize() const {
    return ParentRect().Size();
}

Rect RectTransform::GetRect() const {
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 10, the width is 110; a
    // pivot of 0.5 puts the left edge at -55.
    const Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Vector2 corner = Vector2::Scale(pivot_, size) * -1.0f;
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    return parent.Min() +
           Vector2::Scale(parent.Size(), Vector2::Lerp(anchorMin_, anchorMax_, pivot_));
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - OffsetMin();
    sizeDelta_ = sizeDelta_ - change;
    // The pivot moves by its share of the change, which keeps the opposite corner still. From size
    // 100, pivot 0.5 and position 0, moving the minimum from -50 to -30 gives size 80 and position
    // 10, so the maximum stays at 50.
    anchoredPosition_ = anchoredPosition_ + Vector2::Scale(change, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    sizeDelta_ = sizeDelta_ + change;
    anchoredPosition_ = anchoredPosition_ + Vector2::Scale(change, pivot_);
}

}  // namespace Norvale::Scene
