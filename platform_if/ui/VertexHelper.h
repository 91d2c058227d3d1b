#pragma once
// The mesh of a widget as the widget layer builds it: vertices (position relative to the pivot,
// normal, tangent, 8-bit colour, four texture-coordinate pairs) and triangles indexing them. A
// graphic fills one on each rebuild, then every mesh modifier on its object rewrites it in turn.
//
//   VertexHelper mesh = image->GenerateMesh();
//   std::vector<UIVertex> triangles;
//   mesh.GetUIVertexStream(triangles);  // three vertices per triangle

#include "platform_if/scene/Color.h"
#include "platform_if/scene/Vector2.h"
#include "platform_if/scene/Vector3.h"
#include "platform_if/scene/Vector4.h"

#include <cstdint>
#include <vector>

namespace Norvale::UI {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Each channel clamped to 0 to 1, times 255, rounded.
    static Color32 From(Scene::Color color);
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

struct UIVertex {
    Scene::Vector3 position;
    Scene::Vector3 normal;
    Scene::Vector4 tangent;
    Color32 color{255, 255, 255, 255};
    Scene::Vector2 uv0;
    Scene::Vector2 uv1;
    Scene::Vector2 uv2;
    Scene::Vector2 uv3;
};

class VertexHelper {
  public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(Scene::Vector3 position, Color32 color, Scene::Vector2 uv0);
    void AddTriangle(int index0, int index1, int index2);
    // Four corners, then the triangles (0, 1, 2) and (2, 3, 0) of them.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // Replaces the mesh by a list of triangles, three vertices each.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    // Throws ArgumentOutOfRangeException for an index outside the vertices.
    UIVertex PopulateUIVertex(int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);
    // The mesh as a list of triangles: for each triangle its three vertices, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

  private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

// The widget layer's mesh-modifier hook: a component that rewrites the mesh of the graphic on its
// own object whenever that mesh is rebuilt. Only enabled modifiers on an active object run.
class IMeshModifier {
  public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace Norvale::UI
