/*
 * Checks the triangulator on its own and then the mask that draws with it. The triangulator tests
 * compare signed areas, which show both winding and coverage without fixing which triangles are
 * chosen. The mask tests generate the mesh through the raw image, so the mask runs as its mesh
 * modifier, and then look at positions, texture coordinates and the triangle count.
 */
#include "platform_if/ui/RawImage.h"
#include "testing/EffectsTestSupport.h"
#include "toolkit/ui/effects/Triangulator.h"
#include "toolkit/ui/effects/UIMeshMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Effects {
namespace {

using Norvale::Scene::Vector2;
using Norvale::UI::Color32;
using Testing::Near;

// Signed: positive when a, b, c run counter-clockwise and negative when clockwise.
float Area(Vector2 a, Vector2 b, Vector2 c) {
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

float PolygonArea(const std::vector<Vector2>& points) {
    float area = 0;
    // p trails q by one and starts at the last point, so the closing edge is counted too.
    for (std::size_t p = points.size() - 1, q = 0; q < points.size(); p = q++)
        area += points[p].x * points[q].y - points[q].x * points[p].y;
    return area / 2;
}

TEST(TriangulatorTest, TrianglesCoverThePolygonInEitherWinding) {
    const std::vector<std::vector<Vector2>> shapes = {
        {{0, 0}, {1, 0}, {0.5f, 1}},
        {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
        // An L, concave at (0.5, 0.5).
        {{0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}},
        // A star-like arrow with two reflex corners.
        {{0, 0}, {0.5f, 0.3f}, {1, 0}, {0.7f, 0.5f}, {1, 1}, {0.5f, 0.7f}, {0, 1}, {0.3f, 0.5f}},
        // A collinear corner along the bottom edge.
        {{0, 0}, {0.5f, 0}, {1, 0}, {0.5f, 1}},
    };
    // Each shape is copied, so the second round can reverse the points in place.
    for (std::vector<Vector2> points : shapes) {
        for (int winding = 0; winding < 2; ++winding) {
            if (winding == 1) std::reverse(points.begin(), points.end());
            const std::vector<int> indices = Triangulator(points).Triangulate();
            // Clipping an ear removes one corner, so n corners give n - 2 triangles: the L with
            // its 6 corners gives 4 triangles and 12 indices.
            ASSERT_EQ(indices.size(), 3 * (points.size() - 2)) << points.size();
            const float polygon = PolygonArea(points);
            float covered = 0;
            for (std::size_t t = 0; t < indices.size(); t += 3) {
                const float area =
                    Area(points[indices[t]], points[indices[t + 1]], points[indices[t + 2]]);
                // The product is positive only if both areas have the same sign, which holds for
                // either winding.
                EXPECT_GT(area * polygon, 0) << "a triangle wound against the polygon";
                covered += area;
            }
            // As no triangle has the opposite sign, none can cancel an overlap in this sum.
            EXPECT_NEAR(covered, polygon, 1e-5f);
        }
    }
}

TEST(TriangulatorTest, SeesThePointsAsTheyAreWhenAsked) {
    std::vector<Vector2> points{{0, 0}, {1, 0}};
    const Triangulator triangulator(points);
    EXPECT_TRUE(triangulator.Triangulate().empty());
    // The triangulator refers to the vector and not to its elements, so it still holds if this
    // call moves them to new storage.
    points.push_back({0, 1});
    EXPECT_EQ(triangulator.Triangulate().size(), 3u);
}

TEST(TriangulatorTest, APolygonThatCrossesItselfEndsWithWhatCouldBeClipped) {
    // The edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5). Only whole triangles and the
    // upper limit of 4 - 2 = 2 are required, not a certain result.
    const std::vector<Vector2> bowTie{{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    const std::vector<int> indices = Triangulator(bowTie).Triangulate();
    EXPECT_EQ(indices.size() % 3, 0u);
    EXPECT_LE(indices.size(), 6u);
    // Every corner of a straight line has a zero cross product, so none is an ear.
    const std::vector<Vector2> line{{0, 0}, {0.5f, 0.5f}, {1, 1}};
    EXPECT_TRUE(Triangulator(line).Triangulate().empty());
}

class UIMeshMaskTest : public Testing::WidgetWorld {
  protected:
    UIMeshMaskTest() {
        auto object = Widget({200, 100});
        // The mask looks up its raw image in Awake, so the image is added to the object first.
        image = object->AddComponent<Norvale::UI::RawImage>();
        image->SetColor({0, 1, 0, 1});
        mask = object->AddComponent<UIMeshMask>();
    }
    std::shared_ptr<Norvale::UI::RawImage> image;
    std::shared_ptr<UIMeshMask> mask;
};

TEST_F(UIMeshMaskTest, TheDefaultQuadDrawsTheWholeRectangle) {
    EXPECT_EQ(mask->GetArea(), (Norvale::Scene::Rect{-100, -50, 200, 100}));
    const auto mesh = image->GenerateMesh();
    EXPECT_EQ(mask->TrisCount(), 2);
    ASSERT_EQ(mesh.CurrentVertCount(), 6);
    float area = 0;
    for (int t = 0; t < 6; t += 3) {
        const auto& v = mesh.Vertices();
        // The default quad runs clockwise and its triangles follow it, so their signed areas are
        // negative.
        area += std::abs(Area({v[t].position.x, v[t].position.y},
                              {v[t + 1].position.x, v[t + 1].position.y},
                              {v[t + 2].position.x, v[t + 2].position.y}));
    }
    EXPECT_NEAR(area, 200 * 100, 1e-2f);
    for (const auto& vertex : mesh.Vertices()) {
        EXPECT_EQ(vertex.color, (Color32{0, 255, 0, 255}));
        // Sampled at the corner's own fractions.
        EXPECT_EQ(vertex.uv0.x, (vertex.position.x + 100) / 200);
        EXPECT_EQ(vertex.uv0.y, (vertex.position.y + 50) / 100);
    }
}

TEST_F(UIMeshMaskTest, FewerThanThreePointsFallBackToTheQuad) {
    mask->Vertices = {{0, 0}, {1, 1}};
    // Only the effect on the mask matters here, so the mesh is dropped.
    image->GenerateMesh();
    EXPECT_EQ(mask->TrisCount(), 2);
    // Four points show that the quad has replaced the caller's two in the public list.
    EXPECT_EQ(mask->Vertices.size(), 4u);
}

TEST_F(UIMeshMaskTest, ATriangleOfPointsCutsTheImageToIt) {
    mask->Vertices = {{0, 0}, {1, 0}, {0.5f, 1}};
    image->SetUvRect({0.25f, 0.25f, 0.5f, 0.5f});  // plays no part
    const auto mesh = image->GenerateMesh();
    EXPECT_EQ(mask->TrisCount(), 1);
    ASSERT_EQ(mesh.CurrentVertCount(), 3);
    // Records that the top corner was met; without it the checks inside the loop could be skipped
    // unnoticed.
    bool top = false;
    for (const auto& vertex : mesh.Vertices()) {
        if (vertex.position.y == 50) {
            top = true;
            EXPECT_TRUE(Near(vertex.position, 0, 50));
            EXPECT_EQ(vertex.uv0, (Vector2{0.5f, 1}));
        }
    }
    EXPECT_TRUE(top);
}

}  // namespace
}  // namespace Effects
