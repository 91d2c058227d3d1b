/*
 * Lets the base image build its mesh, measures its bounds and then runs one mirroring pass for
 * each direction switched on. A pass halves the existing vertices towards one edge and appends
 * their reflections, so the second pass also works on the copies made by the first. Both passes
 * share the same bounds.
 */
#include "toolkit/ui/components/MirroredImage.h"

#include <algorithm>
#include <vector>

namespace Components::Detail {
namespace {

using Norvale::Scene::Rect;
using Norvale::Scene::Vector3;
using Norvale::UI::UIVertex;
using Norvale::UI::VertexHelper;

// The bounding rectangle of the mesh's triangles.
Rect GetRect(const VertexHelper& mesh) {
    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    // The bounds start from the first vertex, so a mesh without triangles has to leave here.
    if (stream.empty()) return {};
    float left = stream.front().position.x, right = left;
    float bottom = stream.front().position.y, top = bottom;
    for (const UIVertex& v : stream) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// The two steps of one pass; reflect is given the position squeeze has already produced.
struct MirrorRule {
    Vector3 (*squeeze)(Vector3, const Rect&);
    Vector3 (*reflect)(Vector3, const Rect&);
};

Vector3 SqueezeHorizontally(Vector3 p, const Rect& rect) {
    // Halves the distance to the left edge: in a rectangle from -100 to 100, x = 100 moves to 0
    // and x = -100 stays.
    return {p.x + (rect.x - p.x) * MirroredImage::OriginalSide, p.y, p.z};
}
Vector3 ReflectHorizontally(Vector3 p, const Rect& rect) {
    // Twice the centre minus x: about a centre of 0, -100 lands on 100 and the inner edge at 0
    // stays.
    return {MirroredImage::MirrorSide * rect.Center().x - p.x, p.y, p.z};
}
Vector3 SqueezeVertically(Vector3 p, const Rect& rect) {
    // The top edge is the fixed one here, so the image keeps the upper half.
    const float top = rect.y + rect.height;
    return {p.x, p.y + (top - p.y) * MirroredImage::OriginalSide, p.z};
}
Vector3 ReflectVertically(Vector3 p, const Rect& rect) {
    return {p.x, MirroredImage::MirrorSide * rect.Center().y - p.y, p.z};
}

// Each vertex is squeezed in place and a reflected copy appended; the copies, four to a quad as
// the originals were, get the quad's two triangles.
void Mirror(VertexHelper& mesh, const Rect& rect, const MirrorRule& rule) {
    // Taken before the loop because AddVert grows the mesh; a live count would keep the loop
    // running over its own copies.
    const int count = mesh.CurrentVertCount();
    for (int i = 0; i < count; ++i) {
        UIVertex vertex = mesh.PopulateUIVertex(i);
        vertex.position = rule.squeeze(vertex.position, rect);
        mesh.SetUIVertex(vertex, i);
        // The same vertex is reused, so the copy keeps the original's texture coordinates and
        // other attributes.
        vertex.position = rule.reflect(vertex.position, rect);
        mesh.AddVert(vertex);
    }
    // Copies start at count. With 4 originals the single round is k = 4; fewer than four left over
    // would get no triangles.
    for (int k = count; k + 3 < 2 * count; k += 4) {
        mesh.AddTriangle(k, k + 1, k + 2);
        mesh.AddTriangle(k + 2, k + 3, k);
    }
}

}  // namespace

void MirroredImage::OnPopulateMesh(VertexHelper& mesh) {
    Image::OnPopulateMesh(mesh);
    // Measured once, before any squeezing. An image and its reflection fill the same rectangle, so
    // the bounds still hold for the second pass.
    const Rect rect = GetRect(mesh);
    if (horizontalMirror_) Mirror(mesh, rect, {SqueezeHorizontally, ReflectHorizontally});
    if (verticalMirror_) Mirror(mesh, rect, {SqueezeVertically, ReflectVertically});
}

}  // namespace Components::Detail
