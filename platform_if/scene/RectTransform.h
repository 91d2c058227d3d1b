#pragma once
// The rectangle layout of a widget's object: anchors (fractions of the parent's rectangle),
// pivot (a fraction of its own rectangle), anchored position (the pivot's offset from the anchor
// point) and size delta (its size beyond the anchors' span). Offsets are derived from these.
//
// The object's local position follows: its x and y are the anchor point within the parent's
// rectangle plus the anchored position, so moving the anchors or resizing the parent moves the
// object, and setting the local position sets the anchored position.

#include "platform_if/scene/Rect.h"
#include "platform_if/scene/Vector2.h"

namespace Norvale::Scene {

class GameObject;
class Transform;

class RectTransform {
  public:
    explicit RectTransform(Scene::GameObject& owner) : owner_(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Scene::GameObject& GameObject() const { return owner_; }
    Scene::Transform& Transform() const;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    Vector2 Pivot() const { return pivot_; }
    // The rectangle stays where its pivot is: changing the pivot keeps the anchored position.
    void SetPivot(Vector2 value) { pivot_ = value; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }

    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from
    // the upper-right anchor. Setting one keeps the opposite corner in place.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in the object's local space (relative to its pivot).
    Rect GetRect() const;
    // The point, in the parent's local space, from which the anchored position is measured.
    Vector2 AnchorReference() const;

  private:
    Vector2 ParentSize() const;
    Rect ParentRect() const;

    Scene::GameObject& owner_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
};

}  // namespace Norvale::Scene
