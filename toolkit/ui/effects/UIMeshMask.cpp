/*
 * Replaces the raw image's mesh with triangles cut from the polygon in Vertices. ModifyMesh has
 * the triangulator split the corners, scales each one into the image's rectangle and writes the
 * result back as a plain triangle stream.
 */
#include "toolkit/ui/effects/UIMeshMask.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/RectTransform.h"

namespace Effects {

UIMeshMask::UIMeshMask() {
    CreateQuad();
}

void UIMeshMask::CreateQuad() {
    Vertices = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
}

void UIMeshMask::Awake() {
    rawImage_ = GetComponent<Norvale::UI::RawImage>();
}

Norvale::Scene::Rect UIMeshMask::GetArea() const {
    const Norvale::Scene::RectTransform* rect =
        rawImage_ != nullptr ? rawImage_->GetRectTransform() : nullptr;
    return rect != nullptr ? rect->GetRect() : Norvale::Scene::Rect{};
}

void UIMeshMask::ModifyMesh(Norvale::UI::VertexHelper& mesh) {
    // Without its raw image the mask has no rectangle or colour to draw with: the mesh stays.
    if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0 || rawImage_ == nullptr) return;
    output_.clear();
    const Norvale::Scene::Rect area = GetArea();
    // This must come before Triangulate, which reads Vertices through a reference. The short list
    // is overwritten for good, not just for this rebuild.
    if (Vertices.size() < TriVerticesCount) CreateQuad();
    const std::vector<int> indices = triangulator_.Triangulate();
    trisCount_ = static_cast<int>(indices.size()) / TriVerticesCount;
    const Norvale::UI::Color32 color = Norvale::UI::Color32::From(rawImage_->Color());
    output_.reserve(indices.size());
    for (const int index : indices) {
        const Norvale::Scene::Vector2 p = Vertices[static_cast<std::size_t>(index)];
        Norvale::UI::UIVertex vertex;
        // In a rectangle at (-100, -50) sized 200 x 100, the corner (0.5, 1) lands on (0, 50).
        vertex.position = {area.x + area.width * p.x, area.y + area.height * p.y, 0};
        vertex.color = color;
        vertex.uv0 = p;
        output_.push_back(vertex);
    }
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(output_);
}

}  // namespace Effects
