#pragma once
// Ear-clipping triangulation of a simple polygon, in either winding. The triangulator refers to
// its list of points, so it always triangulates the points as they are when asked.
//
//   std::vector<Scene::Vector2> corners{{0, 0}, {1, 0}, {0.5f, 1}};
//   Triangulator triangulator(corners);
//   std::vector<int> indices = triangulator.Triangulate();  // three per triangle

#include "platform_if/scene/Vector2.h"

#include <vector>

namespace Effects {

class Triangulator {
  public:
    // The points must outlive the triangulator.
    explicit Triangulator(const std::vector<Norvale::Scene::Vector2>& points) : points_(points) {}

    // Indices into the points, three per triangle, each triangle wound like the polygon. Fewer
    // than three points, or a polygon that crosses itself where no ear is left, give what could
    // be clipped (nothing for fewer than three points).
    std::vector<int> Triangulate() const;

  private:
    const std::vector<Norvale::Scene::Vector2>& points_;
};

}  // namespace Effects
