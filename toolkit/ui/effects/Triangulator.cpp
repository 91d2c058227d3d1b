#include "toolkit/ui/effects/Triangulator.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

namespace Effects {
namespace {

using Norvale::Scene::Vector2;

float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (std::size_t p = points.size() - 1, q = 0; q < points.size(); p = q++)
        area += points[p].x * points[q].y - points[q].x * points[p].y;
    return area / 2;
}

// Inside or on the edges of the counter-clockwise triangle a, b, c.
bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> indices;
    const int count = static_cast<int>(points_.size());
    if (count < 3) return indices;

    // Work on a counter-clockwise ring of the points' indices, so an ear is a convex corner.
    std::vector<int> ring(static_cast<std::size_t>(count));
    std::iota(ring.begin(), ring.end(), 0);
    const bool counterClockwise = SignedArea(points_) > 0;
    if (!counterClockwise) std::reverse(ring.begin(), ring.end());
    const auto point = [&](int slot) { return points_[static_cast<std::size_t>(ring[slot])]; };

    const auto isEar = [&](int u, int v, int w) {
        const Vector2 a = point(u), b = point(v), c = point(w);
        if (Cross(a, b, c) <= 1e-10f) return false;
        for (int p = 0; p < static_cast<int>(ring.size()); ++p) {
            if (p == u || p == v || p == w) continue;
            const Vector2 candidate = point(p);
            if ((candidate == a) || (candidate == b) || (candidate == c)) continue;
            if (InsideTriangle(a, b, c, candidate)) return false;
        }
        return true;
    };

    // Walk round the ring clipping ears; two whole turns without one mean what is left (a
    // polygon that crosses itself) cannot be clipped.
    int corner = 0;
    int sinceLastEar = 0;
    while (ring.size() > 2 && sinceLastEar < 2 * static_cast<int>(ring.size())) {
        const int size = static_cast<int>(ring.size());
        const int u = corner % size;
        const int v = (u + 1) % size;
        const int w = (u + 2) % size;
        if (!isEar(u, v, w)) {
            corner = u + 1;
            ++sinceLastEar;
            continue;
        }
        int a = ring[u], b = ring[v], c = ring[w];
        if (!counterClockwise) std::swap(a, c);
        indices.insert(indices.end(), {a, b, c});
        ring.erase(ring.begin() + v);
        corner = v < u ? u - 1 : u;
        sinceLastEar = 0;
    }
    return indices;
}

}  // namespace Effects
