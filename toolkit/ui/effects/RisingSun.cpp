/*
 * Draws rays as triangles from the rectangle's centre, separated by gaps of the same angle, with
 * half the rectangle's diagonal as the radius.
 */
#include "toolkit/ui/effects/RisingSun.h"

#include <cmath>
#include <numbers>

namespace Effects {

void RisingSun::SetRaysCount(int count) {
    raysCount_ = count;
    SetVerticesDirty();
}

void RisingSun::OnPopulateMesh(Norvale::UI::VertexHelper& mesh) {
    mesh.Clear();
    const Norvale::Scene::Vector2 centre = LocalRect().Center();
    const Norvale::Scene::Vector2 toCorner = centre - BottomLeftCorner();
    const float radius = std::sqrt(toCorner.x * toCorner.x + toCorner.y * toCorner.y);
    const int sectors = 2 * raysCount_;
    const float sector = 2 * std::numbers::pi_v<float> / static_cast<float>(sectors);
    // Only odd sectors are filled: 3 rays make 6 sectors of 60 degrees, drawn at 60 to 120, 180 to
    // 240 and 300 to 360.
    for (int i = 1; i < sectors; i += 2) {
        AddTriangle(mesh, centre, PointAt(radius, static_cast<float>(i) * sector),
                    PointAt(radius, static_cast<float>(i + 1) * sector));
    }
}

}  // namespace Effects
