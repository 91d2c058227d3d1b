/*
 * Drives the grid and rotator components through the world's update passes and checks what they
 * leave on the grid layout or the transform. Expected grid values follow from the width, the cell
 * width and the minimum gap. The rotator test varies the frame time to show that it has no effect.
 */
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/LayoutGroup.h"
#include "toolkit/ui/components/FixedGridLayoutGroup.h"
#include "toolkit/ui/components/Rotator.h"

#include <gtest/gtest.h>

namespace Components {
namespace {

using Norvale::Scene::Vector2;

class LayoutComponentsTest : public ::testing::Test {
  protected:
    Norvale::Scene::World world;
    Norvale::Scene::ScopedCurrentWorld current{world};
};

// The first three fields are the input; left is the expected left padding, cut to a whole number,
// and spacing the expected horizontal gap.
struct GridCase {
    float width;
    float cellWidth;
    float minSpace;
    int left;
    float spacing;
};

TEST_F(LayoutComponentsTest, GridColumnsSpreadEvenlyAcrossTheWidth) {
    const GridCase cases[] = {
        {1000, 200, 50, 25, 50},  // 4 columns, gaps of 50
        {1100, 200, 50, 37, 75},  // 4 columns, gaps of 75, half a gap truncated
        {900, 200, 50, 50, 100},  // 3 columns
        {250, 200, 50, 25, 50},   // exactly one column and its gap
        {1080, 300, 0, 30, 60},   // no minimum gap
        {1000.9f, 200, 50, 25, 50.225f},
    };
    for (const GridCase& c : cases) {
        auto object = world.CreateUIObject("Grid");
        object->GetRectTransform()->SetSizeDelta({c.width, 400});
        auto grid = object->AddComponent<Norvale::UI::GridLayoutGroup>();
        grid->SetCellSize({c.cellWidth, 120});
        // Spacing 7 and left padding 3 must be overwritten, while the vertical spacing of 30 and
        // the paddings 4, 5 and 6 must survive.
        grid->SetSpacing({7, 30});
        grid->SetPadding({3, 4, 5, 6});
        // Added after the grid, which the component's Awake looks up once and keeps.
        object->AddComponent<FixedGridLayoutGroup>()->SetMinSpaceBetweenCells(c.minSpace);
        world.UpdatePass(0.1f);
        EXPECT_EQ(grid->Padding(), (Norvale::UI::RectOffset{c.left, 4, 5, 6})) << c.width;
        // Compared with a tolerance because a gap such as (1000.9 - 800) / 4 = 50.225 has no exact
        // float value.
        EXPECT_NEAR(grid->Spacing().x, c.spacing, 1e-3f) << c.width;
        EXPECT_EQ(grid->Spacing().y, 30) << c.width;
    }
}

TEST_F(LayoutComponentsTest, AGridTooNarrowForOneCellKeepsItsMarginAndSpacing) {
    // The first cell fails on the column count: 240 / (200 + 50) truncates to 0. The second, with
    // no cell width and no gap, is turned away before the division, which would be 0 / 0.
    for (const Vector2 cell : {Vector2{200, 120}, Vector2{0, 120}}) {
        auto object = world.CreateUIObject("Grid");
        object->GetRectTransform()->SetSizeDelta({cell.x == 0 ? 0.0f : 240.0f, 400});
        auto grid = object->AddComponent<Norvale::UI::GridLayoutGroup>();
        grid->SetCellSize(cell);
        grid->SetSpacing({7, 30});
        object->AddComponent<FixedGridLayoutGroup>()->SetMinSpaceBetweenCells(cell.x == 0 ? 0 : 50);
        world.UpdatePass(0.1f);
        EXPECT_EQ(grid->Padding().left, 0);
        EXPECT_EQ(grid->Spacing(), (Vector2{7, 30}));
    }
}

TEST_F(LayoutComponentsTest, TheGridFollowsItsWidthEveryFrame) {
    auto object = world.CreateUIObject("Grid");
    object->GetRectTransform()->SetSizeDelta({1000, 400});
    auto grid = object->AddComponent<Norvale::UI::GridLayoutGroup>();
    grid->SetCellSize({200, 120});
    object->AddComponent<FixedGridLayoutGroup>()->SetMinSpaceBetweenCells(50);
    world.UpdatePass(0.1f);
    // The wider grid still has 4 columns, but the gap grows from 50 to 75, so the left padding
    // goes from 25 to 37.
    object->GetRectTransform()->SetSizeDelta({1100, 400});
    world.UpdatePass(0.1f);
    EXPECT_EQ(grid->Padding().left, 37);
}

TEST_F(LayoutComponentsTest, ARotatorTurnsByItsStepEveryFrameWhateverTheFrameTime) {
    auto object = world.CreateObject("Wheel");
    auto rotator = object->AddComponent<Rotator>();
    rotator->SetRotationVector({0, 0, 1});
    world.UpdatePass(0.1f);
    // The default speed of 45 times a vector of 1 gives 45 degrees; the next pass adds the same
    // although its frame time is ten times longer.
    EXPECT_NEAR(object->Transform().LocalEulerAngles().z, 45, 1e-3f);
    world.UpdatePass(1.0f);
    EXPECT_NEAR(object->Transform().LocalEulerAngles().z, 90, 1e-3f);
    rotator->SetRotationSpeed(-10);
    rotator->SetRotationVector({0, 0, 3});
    world.UpdatePass(0.5f);
    // The step is now 3 x -10 = -30 degrees, taking 90 back to 60.
    EXPECT_NEAR(object->Transform().LocalEulerAngles().z, 60, 1e-3f);
}

}  // namespace
}  // namespace Components
