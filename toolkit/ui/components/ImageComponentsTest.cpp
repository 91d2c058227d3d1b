/*
 * Builds image widgets in a test world, generates their meshes directly and compares vertex
 * positions and triangle indices with values worked out by hand. The flipper is checked about a
 * corner pivot, the mirrors about a centred one, and the non-drawing graphic for an empty mesh and
 * no rebuild requests. Vertex order matters throughout: a quad runs bottom left, top left, top
 * right, bottom right, and mirrored copies follow the originals.
 */
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/scene/World.h"
#include "toolkit/ui/components/ImageFlipper.h"
#include "toolkit/ui/components/ImageMirror.h"
#include "toolkit/ui/components/NonDrawingGraphic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Components {
namespace {

using Norvale::Scene::Vector3;

class ImageComponentsTest : public ::testing::Test {
  protected:
    // Makes a 200 x 100 object carrying the wanted component. Positions are measured from the
    // pivot, so the default centred one puts the corners at x -100 and 100, y -50 and 50.
    template <typename T>
    std::shared_ptr<T> Widget(Norvale::Scene::Vector2 pivot = {0.5f, 0.5f}) {
        auto object = world.CreateUIObject("Image");
        object->GetRectTransform()->SetSizeDelta({200, 100});
        object->GetRectTransform()->SetPivot(pivot);
        return object->AddComponent<T>();
    }
    static std::vector<Vector3> Positions(const Norvale::UI::VertexHelper& mesh) {
        std::vector<Vector3> positions;
        for (const auto& vertex : mesh.Vertices()) positions.push_back(vertex.position);
        return positions;
    }

    Norvale::Scene::World world;
    Norvale::Scene::ScopedCurrentWorld current{world};
};

// The two flags to set and the four corners expected from them, in mesh order.
struct FlipCase {
    bool horizontal;
    bool vertical;
    std::vector<Vector3> positions;
};

TEST_F(ImageComponentsTest, FlipsAreAboutThePivot) {
    // Pivot at the bottom left: the plain quad is (0, 0), (0, 100), (200, 100), (200, 0).
    const FlipCase cases[] = {
        {false, false, {{0, 0, 0}, {0, 100, 0}, {200, 100, 0}, {200, 0, 0}}},
        {true, false, {{0, 0, 0}, {0, 100, 0}, {-200, 100, 0}, {-200, 0, 0}}},
        {false, true, {{0, 0, 0}, {0, -100, 0}, {200, -100, 0}, {200, 0, 0}}},
        {true, true, {{0, 0, 0}, {0, -100, 0}, {-200, -100, 0}, {-200, 0, 0}}},
    };
    for (const FlipCase& c : cases) {
        // A new widget for each case, so no flag carries over from the last one.
        auto flipper = Widget<ImageFlipper>({0, 0});
        flipper->SetHorizontalFlip(c.horizontal);
        flipper->SetVerticalFlip(c.vertical);
        const auto mesh = flipper->GenerateMesh();
        // The two flags are printed on failure, so "10" means the horizontal flip alone.
        EXPECT_EQ(Positions(mesh), c.positions) << c.horizontal << c.vertical;
        // A flip moves vertices but leaves the triangle list as the plain quad had it.
        EXPECT_THAT(mesh.Indices(), ::testing::ElementsAre(0, 1, 2, 2, 3, 0));
    }
}

TEST_F(ImageComponentsTest, AHorizontalMirrorSqueezesTheImageLeftAndReflectsItRight) {
    auto mirror = Widget<ImageMirror>();
    mirror->SetHorizontalMirror(true);
    const auto mesh = mirror->GenerateMesh();
    // The right edge is squeezed to 100 + (-100 - 100) * 0.5 = 0 while the left edge stays.
    // Reflection about the centre, x = 0, then turns -100 into 100, giving the last four vertices.
    EXPECT_EQ(Positions(mesh), (std::vector<Vector3>{{-100, -50, 0},
                                                     {-100, 50, 0},
                                                     {0, 50, 0},
                                                     {0, -50, 0},
                                                     {100, -50, 0},
                                                     {100, 50, 0},
                                                     {0, 50, 0},
                                                     {0, -50, 0}}));
    // The copy's triangles repeat the original pattern, shifted by the four vertices before it.
    EXPECT_THAT(mesh.Indices(), ::testing::ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));
    // The reflection samples the image as the original does.
    EXPECT_EQ(mesh.Vertices()[4].uv0, mesh.Vertices()[0].uv0);
}

TEST_F(ImageComponentsTest, AVerticalMirrorKeepsTheTopHalf) {
    // This test places the twin type from Norvale::UI; the other mirror tests place the one from
    // Components.
    auto mirror = Widget<Norvale::UI::ImageMirror>();
    mirror->SetVerticalMirror(true);
    const auto mesh = mirror->GenerateMesh();
    // The bottom edge rises to -50 + (50 - (-50)) * 0.5 = 0 and the top stays at 50; the copies
    // are reflected about y = 0.
    EXPECT_EQ(Positions(mesh), (std::vector<Vector3>{{-100, 0, 0},
                                                     {-100, 50, 0},
                                                     {100, 50, 0},
                                                     {100, 0, 0},
                                                     {-100, 0, 0},
                                                     {-100, -50, 0},
                                                     {100, -50, 0},
                                                     {100, 0, 0}}));
    EXPECT_EQ(mesh.CurrentIndexCount(), 12);
}

TEST_F(ImageComponentsTest, BothMirrorsMakeFourQuartersFromTheTopLeftOne) {
    auto mirror = Widget<ImageMirror>();
    mirror->SetHorizontalMirror(true);
    mirror->SetVerticalMirror(true);
    const auto mesh = mirror->GenerateMesh();
    // Each pass doubles the mesh: 4 vertices become 8, then 16, and 6 indices become 12, then 24.
    // This must stop the test on failure, because the ranges below would otherwise reach past the
    // end of a shorter list.
    ASSERT_EQ(mesh.CurrentVertCount(), 16);
    EXPECT_EQ(mesh.CurrentIndexCount(), 24);
    // The vertical pass appends a reflection of each vertex in order, so 12 to 15 come from 4 to
    // 7, the horizontal copies.
    const auto positions = Positions(mesh);
    // The original quad now fills the top-left quarter.
    EXPECT_EQ(std::vector(positions.begin(), positions.begin() + 4),
              (std::vector<Vector3>{{-100, 0, 0}, {-100, 50, 0}, {0, 50, 0}, {0, 0, 0}}));
    // The last copy, reflected both ways, fills the bottom-right quarter.
    EXPECT_EQ(std::vector(positions.begin() + 12, positions.end()),
              (std::vector<Vector3>{{100, 0, 0}, {100, -50, 0}, {0, -50, 0}, {0, 0, 0}}));
}

TEST_F(ImageComponentsTest, ANonDrawingGraphicDrawsNothingAndNeverAsksForARebuild) {
    auto graphic = Widget<NonDrawingGraphic>();
    graphic->SetColor({1, 0, 0, 1});
    graphic->SetMaterial("Glow");
    graphic->SetAllDirty();
    EXPECT_EQ(graphic->GenerateMesh().CurrentVertCount(), 0);
    // Both counts stay 0 after the changes above because the component overrides SetVerticesDirty
    // and SetMaterialDirty with empty bodies.
    EXPECT_EQ(graphic->VertexRebuildRequests(), 0);
    EXPECT_EQ(graphic->MaterialRebuildRequests(), 0);
    EXPECT_TRUE(graphic->RaycastTarget());
}

}  // namespace
}  // namespace Components
