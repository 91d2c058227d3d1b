/*
 * Builds the fan triangles that the derived shapes are made of and asks for a rebuild when their
 * look or size changes. The setters mark the vertices dirty at once. A size change is found by
 * comparing the local rectangle with lastSize_ in Update, which then requests both vertices and
 * material.
 */
#include "toolkit/ui/effects/ShapeGraphic.h"

#include "platform_if/scene/RectTransform.h"

#include <cmath>
#include <utility>

namespace Effects {

using Norvale::Scene::Vector2;
using Norvale::UI::Color32;
using Norvale::UI::UIVertex;

void ShapeGraphic::SetUseGradient(bool value) {
    useGradient_ = value;
    SetVerticesDirty();
}

void ShapeGraphic::SetEffectGradient(Norvale::Animation::Gradient gradient) {
    effectGradient_ = std::move(gradient);
    SetVerticesDirty();
}

Norvale::Animation::Gradient ShapeGraphic::DefaultGradient() {
    return Norvale::Animation::Gradient(
        {{Norvale::Scene::Color::Black(), 0}, {Norvale::Scene::Color::White(), 1}},
        {{1, 0}, {1, 1}});
}

void ShapeGraphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    SetMaterialDirty();
}

void ShapeGraphic::AddTriangle(Norvale::UI::VertexHelper& mesh, Vector2 corner1, Vector2 corner2,
                               Vector2 corner3) const {
    // Gradient position 1 belongs to the first corner and 0 to the other two, so callers must pass
    // the apex first.
    const Color32 centre = Color32::From(useGradient_ ? effectGradient_.Evaluate(1) : Color());
    const Color32 rim = Color32::From(useGradient_ ? effectGradient_.Evaluate(0) : Color());
    const int first = mesh.CurrentVertCount();
    const Vector2 corners[3] = {corner1, corner2, corner3};
    for (int i = 0; i < 3; ++i) {
        UIVertex vertex;
        vertex.position = {corners[i].x, corners[i].y, 0};
        vertex.color = i == 0 ? centre : rim;
        mesh.AddVert(vertex);
    }
    // Corners given clockwise are listed counter-clockwise here.
    mesh.AddTriangle(first, first + 2, first + 1);
}

Vector2 ShapeGraphic::BottomLeftCorner() const {
    const Norvale::Scene::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return {};
    const Norvale::Scene::Rect r = rect->GetRect();
    // A centred pivot in a 200 x 100 rectangle gives (-100, -50).
    return {-rect->Pivot().x * r.width, -rect->Pivot().y * r.height};
}

Norvale::Scene::Rect ShapeGraphic::LocalRect() const {
    const Norvale::Scene::RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->GetRect() : Norvale::Scene::Rect{};
}

Vector2 ShapeGraphic::PointAt(float radius, float angle) {
    // Sine goes to x and cosine to y, so angle 0 gives (0, radius).
    return {radius * std::sin(angle), radius * std::cos(angle)};
}

void ShapeGraphic::OnEnable() {
    // Recording the size here keeps the first Update from reporting a change.
    lastSize_ = LocalRect().Size();
}

void ShapeGraphic::Update() {
    const Vector2 size = LocalRect().Size();
    if (size == lastSize_) return;
    lastSize_ = size;
    OnRectTransformDimensionsChange();
}

}  // namespace Effects
