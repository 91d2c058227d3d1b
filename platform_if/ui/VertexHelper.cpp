/*
 * Builds and edits a widget's mesh as a vertex list plus an index list, three indices to a
 * triangle. Quads share corners through the indices, while a triangle stream spells out each
 * corner; the two stream methods convert between these forms.
 */
#include "platform_if/ui/VertexHelper.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Norvale::UI {
namespace {

std::uint8_t Channel(float value) {
    // Clamped before the cast, so the rounded result lies in 0 to 255 and fits the byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color32 Color32::From(Scene::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void VertexHelper::AddVert(Scene::Vector3 position, Color32 color, Scene::Vector2 uv0) {
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    vertices_.push_back(vertex);
}

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    indices_.insert(indices_.end(), {index0, index1, index2});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Taken before the corners are appended, since indices count from the start of the whole mesh:
    // a second quad uses 4 to 7.
    const int start = CurrentVertCount();
    for (const UIVertex& vertex : quad) vertices_.push_back(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    vertices_ = stream;
    // One or two vertices left over at the end form no triangle; they stay in the vertex list
    // without indices.
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3) AddTriangle(i, i + 1, i + 2);
}

UIVertex VertexHelper::PopulateUIVertex(int index) const {
    if (index < 0 || index >= CurrentVertCount())
        throw System::ArgumentOutOfRangeException("index");
    return vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index < 0 || index >= CurrentVertCount())
        throw System::ArgumentOutOfRangeException("index");
    vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    // One output vertex per index, so a quad's 4 vertices become 6.
    stream.reserve(indices_.size());
    for (const int index : indices_) stream.push_back(vertices_[static_cast<std::size_t>(index)]);
}

}  // namespace Norvale::UI
