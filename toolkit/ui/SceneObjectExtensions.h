#pragma once
// Presets for the rectangle layout of a widget's object: each sets anchors, edge offsets, pivot
// and, for some, the anchored position, in a fixed order, so that code can stretch or pin a
// widget in one call. Every preset but ScaleOne does nothing on an object without a rectangle
// layout.
//
//   SceneObjectExtensions::Stretch(*view);    // cover the parent exactly
//   SceneObjectExtensions::ScaleOne(*view);

#include "platform_if/scene/GameObject.h"

namespace SceneObjectExtensions {

using Norvale::Scene::GameObject;

// Anchors over the whole parent, no offsets, centred pivot, no anchored offset.
void Stretch(GameObject& object);
// A strip along the bottom edge that keeps its height (the upper offset's y).
void StretchBottom(GameObject& object);
// A strip on the parent's horizontal middle line; posY is the lower edge's offset.
void StretchMiddle(GameObject& object, float posY);
// Pinned to the middle of the right edge, pivot at its bottom right corner.
void MiddleRight(GameObject& object);
// Pinned to the middle of the left edge, pivot at its bottom left corner.
void MiddleLeft(GameObject& object);
// Pinned to the middle of the top edge.
void TopCenter(GameObject& object);
// A strip along the top edge; height is the lower edge's offset (negative: below the edge).
void StretchTop(GameObject& object, float height);
// Local scale (1, 1, 1); works on any object.
void ScaleOne(GameObject& object);
// Anchors, offsets, pivot and anchored position of the first object's layout onto the second's.
void CopyRectTransform(GameObject& object, GameObject& toOverride);

}  // namespace SceneObjectExtensions
