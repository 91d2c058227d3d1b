/*
 * Builds one triangle for each side around the rectangle's centre, with half the rectangle's
 * diagonal as the radius.
 */
#include "toolkit/ui/effects/Polygon.h"

#include <cmath>

namespace Effects {

void Polygon::SetSides(int sides) {
    sides_ = sides;
    SetVerticesDirty();
}

void Polygon::OnPopulateMesh(Norvale::UI::VertexHelper& mesh) {
    mesh.Clear();
    const Norvale::Scene::Vector2 centre = LocalRect().Center();
    const Norvale::Scene::Vector2 toCorner = centre - BottomLeftCorner();
    const float radius = std::sqrt(toCorner.x * toCorner.x + toCorner.y * toCorner.y);
    const float step = TwoPi / static_cast<float>(sides_);
    // With 4 sides the last triangle runs from 4 to 5 quarter turns, meeting the first one's
    // start. A count of zero or less leaves the mesh empty.
    for (int i = 1; i <= sides_; ++i) {
        AddTriangle(mesh, centre, PointAt(radius, static_cast<float>(i) * step),
                    PointAt(radius, static_cast<float>(i + 1) * step));
    }
}

}  // namespace Effects
