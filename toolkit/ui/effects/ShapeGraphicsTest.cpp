/*
 * Checks the meshes of the ray burst and the regular polygon vertex by vertex, then their gradient
 * shading, empty cases and reaction to a new size. Nearly every test puts one graphic on a 200 x
 * 100 widget, generates its mesh and compares positions with points on the circle through the
 * corners. The last test drives the world's update pass instead, because size changes are noticed
 * there.
 */
#include "testing/EffectsTestSupport.h"
#include "toolkit/ui/effects/Polygon.h"
#include "toolkit/ui/effects/RisingSun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Effects {
namespace {

using Norvale::UI::Color32;
using Testing::Near;

class ShapeGraphicsTest : public Testing::WidgetWorld {};

// The diagonal is sqrt(200 * 200 + 100 * 100) = 223.607, and half of it is 111.803.
constexpr float Radius = 111.80340f;  // half the diagonal of 200 x 100
constexpr float Sin60 = 0.8660254f;

TEST_F(ShapeGraphicsTest, ThreeRaysAreEveryOtherSixthOfTheCircleStartingWithTheSecond) {
    // Three rays and three gaps split the circle into six sectors of 60 degrees, and the first
    // sector is a gap.
    auto sun = Widget({200, 100})->AddComponent<RisingSun>();
    sun->SetRaysCount(3);
    sun->SetColor({1, 0, 0, 1});
    const auto mesh = sun->GenerateMesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 9);
    // Rays from 60 to 120, 180 to 240 and 300 to 360 degrees clockwise from straight up, each as
    // apex, start, end; the triangle lists apex, end, start.
    const float expected[9][2] = {{0, 0},
                                  {Radius * Sin60, Radius / 2},
                                  {Radius * Sin60, -Radius / 2},
                                  {0, 0},
                                  {0, -Radius},
                                  {-Radius * Sin60, -Radius / 2},
                                  {0, 0},
                                  {-Radius * Sin60, Radius / 2},
                                  {0, Radius}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(Near(mesh.Vertices()[i].position, expected[i][0], expected[i][1])) << i;
        EXPECT_EQ(mesh.Vertices()[i].color, (Color32{255, 0, 0, 255}));
        EXPECT_EQ(mesh.Vertices()[i].uv0, (Norvale::Scene::Vector2{}));
    }
    // Each ray has three vertices of its own, so the indices of ray n start at 3n and no vertex is
    // shared.
    EXPECT_THAT(mesh.Indices(), ::testing::ElementsAre(0, 2, 1, 3, 5, 4, 6, 8, 7));
}

TEST_F(ShapeGraphicsTest, TwelveRaysStartAtFifteenDegreesWithEqualGaps) {
    auto sun = Widget({200, 100})->AddComponent<RisingSun>();
    const auto mesh = sun->GenerateMesh();
    ASSERT_EQ(mesh.CurrentIndexCount(), 36);
    // Twelve rays and twelve gaps make 24 sectors of 360 / 24 = 15 degrees.
    const float step = 15 * 3.14159265f / 180;
    for (int ray = 0; ray < 12; ++ray) {
        // Ray 0 covers 15 to 30 degrees and ray 11 covers 345 to 360, so the last ray ends
        // straight up.
        const float from = step * static_cast<float>(2 * ray + 1);
        const float to = from + step;
        EXPECT_TRUE(Near(mesh.Vertices()[3 * ray].position, 0, 0));
        EXPECT_TRUE(Near(mesh.Vertices()[3 * ray + 1].position, Radius * std::sin(from),
                         Radius * std::cos(from)));
        EXPECT_TRUE(Near(mesh.Vertices()[3 * ray + 2].position, Radius * std::sin(to),
                         Radius * std::cos(to)));
    }
}

TEST_F(ShapeGraphicsTest, ATriangleHasOneCornerStraightUpMadeOfThreeFanTriangles) {
    auto polygon = Widget({200, 100})->AddComponent<Polygon>();
    polygon->SetSides(3);
    const auto mesh = polygon->GenerateMesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 9);
    // The lower corners lie at 120 and 240 degrees, where the sine is plus or minus 0.866 and the
    // cosine is -0.5. The fan starts with the side between them and reaches the top corner in its
    // second triangle.
    const float lowX = Radius * Sin60;
    const float expected[9][2] = {{0, 0}, {lowX, -Radius / 2},  {-lowX, -Radius / 2},
                                  {0, 0}, {-lowX, -Radius / 2}, {0, Radius},
                                  {0, 0}, {0, Radius},          {lowX, -Radius / 2}};
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(Near(mesh.Vertices()[i].position, expected[i][0], expected[i][1])) << i;
    EXPECT_THAT(mesh.Indices(), ::testing::ElementsAre(0, 2, 1, 3, 5, 4, 6, 8, 7));
}

TEST_F(ShapeGraphicsTest, TheGradientShadesFromTheCentreAtOneToTheTipsAtZero) {
    auto polygon = Widget({200, 100})->AddComponent<Polygon>();
    polygon->SetColor({0, 1, 0, 1});
    polygon->SetUseGradient(true);
    auto mesh = polygon->GenerateMesh();
    // No side count is set, so this also fixes the default: 36 vertices are 12 fan triangles.
    ASSERT_EQ(mesh.CurrentVertCount(), 36);
    for (int i = 0; i < 36; ++i) {
        // Each triangle starts with its apex, so every third vertex has the centre's white. The
        // green set above must not show while the gradient is in use.
        const Color32 expected = i % 3 == 0 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
        EXPECT_EQ(mesh.Vertices()[i].color, expected) << i;
    }
    polygon->SetEffectGradient(Norvale::Animation::Gradient({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}},
                                                            {{0.5f, 0}, {0.5f, 1}}));
    mesh = polygon->GenerateMesh();
    // Blue is the key at 1, read by the centre, and red the key at 0, read by the rim. An alpha of
    // 0.5 is 127.5 of 255 and becomes 128.
    EXPECT_EQ(mesh.Vertices()[0].color, (Color32{0, 0, 255, 128}));
    EXPECT_EQ(mesh.Vertices()[1].color, (Color32{255, 0, 0, 128}));
}

TEST_F(ShapeGraphicsTest, ApexAtTheRectangleCentreAndRimAroundThePivot) {
    // With the pivot at the bottom left, the rectangle's centre is (100, 50) in local space. The
    // other tests cannot tell centre from pivot, because both fall on (0, 0) there.
    auto sun = Widget({200, 100}, {0, 0})->AddComponent<RisingSun>();
    sun->SetRaysCount(3);
    const auto mesh = sun->GenerateMesh();
    EXPECT_TRUE(Near(mesh.Vertices()[0].position, 100, 50));
    EXPECT_TRUE(Near(mesh.Vertices()[4].position, 0, -Radius));
}

TEST_F(ShapeGraphicsTest, NoRaysOrSidesDrawNothing) {
    auto object = Widget({200, 100});
    auto sun = object->AddComponent<RisingSun>();
    sun->SetRaysCount(0);
    EXPECT_EQ(sun->GenerateMesh().CurrentVertCount(), 0);
    auto polygon = Widget({200, 100})->AddComponent<Polygon>();
    polygon->SetSides(-2);
    EXPECT_EQ(polygon->GenerateMesh().CurrentVertCount(), 0);
}

TEST_F(ShapeGraphicsTest, ANewRectangleSizeAsksForTheMeshAndTheMaterialAgain) {
    auto object = Widget({200, 100});
    auto sun = object->AddComponent<RisingSun>();
    // This pass runs before the counts are taken, so requests from setting up are not counted as a
    // reaction to the resize.
    world.UpdatePass(0.1f);
    const int vertices = sun->VertexRebuildRequests();
    const int materials = sun->MaterialRebuildRequests();
    world.UpdatePass(0.1f);
    EXPECT_EQ(sun->VertexRebuildRequests(), vertices);

    object->GetRectTransform()->SetSizeDelta({300, 100});
    world.UpdatePass(0.1f);
    // The second pass sees the size already recorded, so the counts must grow by one and not by
    // two.
    world.UpdatePass(0.1f);
    EXPECT_EQ(sun->VertexRebuildRequests(), vertices + 1);
    EXPECT_EQ(sun->MaterialRebuildRequests(), materials + 1);
    // Vertex 1 is the start of the first ray, which lies on the rim, so its distance from the
    // pivot is the radius.
    const Norvale::Scene::Vector3 tip = sun->GenerateMesh().Vertices()[1].position;
    EXPECT_NEAR(std::hypot(tip.x, tip.y), 158.1139f, 1e-3f);  // half the diagonal of 300 x 100
}

}  // namespace
}  // namespace Effects
