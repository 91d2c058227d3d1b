/*
 * Writes layout values into an object's RectTransform; ScaleOne alone touches the transform's
 * scale instead. Offsets are measured from the anchors, so the anchors go first. The pivot comes
 * after the offsets, and changing it keeps the size and the anchored position but can move the
 * rectangle. Functions that end by setting the anchored position therefore fix where it sits,
 * while in the others that can depend on the earlier pivot.
 */
#include "toolkit/ui/SceneObjectExtensions.h"

namespace SceneObjectExtensions {

using Norvale::Scene::RectTransform;
using Norvale::Scene::Vector2;

void Stretch(GameObject& object) {
    RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMax({0, 0});
    rect->SetOffsetMin({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
}

void StretchBottom(GameObject& object) {
    RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    // Keeping y here while the lower offset goes to 0 turns the old upper offset into the height:
    // 40 gives a strip 40 high.
    rect->SetOffsetMax({0, rect->OffsetMax().y});
    rect->SetOffsetMin({0, 0});
    rect->SetPivot({0.5f, 0});
}

void StretchMiddle(GameObject& object, float posY) {
    RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetOffsetMax({0, 0});
    rect->SetOffsetMin({0, posY});
    rect->SetPivot({0.5f, 0.5f});
    // posY settles only the height, -30 giving 30; this last step centres the strip on the line
    // whatever the earlier pivot was.
    rect->SetAnchoredPosition({0, 0});
}

void MiddleRight(GameObject& object) {
    RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({1, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    // With both x offsets at 0 on a point anchor the width is 0; the y offsets set the height,
    // which is kept.
    rect->SetOffsetMax({0, rect->OffsetMax().y});
    rect->SetOffsetMin({0, rect->OffsetMin().y});
    rect->SetPivot({1, 0});
}

void MiddleLeft(GameObject& object) {
    RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetOffsetMax({0, rect->OffsetMax().y});
    rect->SetOffsetMin({0, rect->OffsetMin().y});
    rect->SetPivot({0, 0});
}

void TopCenter(GameObject& object) {
    RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetOffsetMax({0, 0});
    rect->SetOffsetMin({0, rect->OffsetMin().y});
    rect->SetPivot({0.5f, 1});
}

void StretchTop(GameObject& object, float height) {
    RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMax({0, 0});
    rect->SetOffsetMin({0, height});
    rect->SetPivot({0.5f, 1});
}

void ScaleOne(GameObject& object) {
    object.Transform().SetLocalScale({1, 1, 1});
}

void CopyRectTransform(GameObject& object, GameObject& toOverride) {
    const RectTransform* source = object.GetRectTransform();
    RectTransform* target = toOverride.GetRectTransform();
    if (source == nullptr || target == nullptr) return;
    target->SetAnchorMin(source->AnchorMin());
    target->SetAnchorMax(source->AnchorMax());
    target->SetOffsetMax(source->OffsetMax());
    target->SetOffsetMin(source->OffsetMin());
    target->SetPivot(source->Pivot());
    // The pivot step can shift the rectangle; with size and pivot already equal, the same anchored
    // position brings the offsets back to the source's.
    target->SetAnchoredPosition(source->AnchoredPosition());
}

}  // namespace SceneObjectExtensions
