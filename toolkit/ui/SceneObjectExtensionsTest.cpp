/*
 * Runs the layout presets on a widget inside a 400 x 800 parent and reads back its anchors,
 * offsets, pivot and resulting rectangle. The fixture gives the widget off-centre anchors, pivot
 * and position, so a preset that left one of them alone would show. Some tests apply several
 * presets in a row, each starting from the layout the one before it left.
 */
#include "platform_if/scene/World.h"
#include "toolkit/ui/SceneObjectExtensions.h"

#include <gtest/gtest.h>

namespace {

using Norvale::Scene::GameObject;
using Norvale::Scene::Rect;
using Norvale::Scene::RectTransform;
using Norvale::Scene::Vector2;
using Norvale::Scene::World;

class SceneObjectExtensionsTest : public ::testing::Test {
  protected:
    SceneObjectExtensionsTest() {
        parent->GetRectTransform()->SetSizeDelta({400, 800});
        widget->Transform().SetParent(&parent->Transform(), false);
        // A pinned widget somewhere off-centre.
        RectTransform& rect = Rect();
        rect.SetAnchorMin({0.2f, 0.7f});
        rect.SetAnchorMax({0.3f, 0.9f});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({50, 60});
        rect.SetAnchoredPosition({10, 40});
    }
    // Inside the fixture this name hides the type Rect, which is why the tests spell out
    // Norvale::Scene::Rect.
    RectTransform& Rect() { return *widget->GetRectTransform(); }

    // Members are built in the order written: the objects are created from world, so it has to
    // come before them, and their pointers are released before it is destroyed.
    World world;
    Norvale::Scene::ScopedCurrentWorld current{world};
    std::shared_ptr<GameObject> parent = world.CreateUIObject("Parent");
    std::shared_ptr<GameObject> widget = world.CreateUIObject("Widget");
};

TEST_F(SceneObjectExtensionsTest, StretchCoversTheParentExactly) {
    SceneObjectExtensions::Stretch(*widget);
    EXPECT_EQ(Rect().AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(Rect().AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(Rect().OffsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(Rect().OffsetMax(), (Vector2{0, 0}));
    EXPECT_EQ(Rect().Pivot(), (Vector2{0.5f, 0.5f}));
    // The rectangle is measured from the pivot, so with the pivot at the centre of 400 x 800 its
    // lower left corner is (-200, -400).
    EXPECT_EQ(Rect().GetRect(), (Norvale::Scene::Rect{-200, -400, 400, 800}));
    EXPECT_EQ(widget->Transform().LocalPosition(), (Norvale::Scene::Vector3{0, 0, 0}));
}

TEST_F(SceneObjectExtensionsTest, PresetsWithoutARectLayoutChangeNothing) {
    auto plain = world.CreateObject("Plain");
    // A scale other than 1 lets the last check show that ScaleOne really wrote.
    plain->Transform().SetLocalScale({2, 3, 4});
    SceneObjectExtensions::Stretch(*plain);
    SceneObjectExtensions::StretchTop(*plain, 5);
    // Here the source has a layout and only the target lacks one, which covers the second half of
    // the null check.
    SceneObjectExtensions::CopyRectTransform(*widget, *plain);
    EXPECT_EQ(plain->GetRectTransform(), nullptr);
    SceneObjectExtensions::ScaleOne(*plain);
    EXPECT_EQ(plain->Transform().LocalScale(), (Norvale::Scene::Vector3{1, 1, 1}));
}

TEST_F(SceneObjectExtensionsTest, StretchBottomKeepsTheUpperOffsetHeight) {
    // Already pivoted at the bottom, so that the final pivot step leaves the offsets alone.
    Rect().SetPivot({0.5f, 0});
    Rect().SetAnchorMin({0, 0});
    Rect().SetAnchorMax({1, 0});
    Rect().SetOffsetMin({0, 0});
    // The x of 10 has to be dropped while the y of 40 survives.
    Rect().SetOffsetMax({10, 40});
    SceneObjectExtensions::StretchBottom(*widget);
    EXPECT_EQ(Rect().OffsetMax(), (Vector2{0, 40}));
    EXPECT_EQ(Rect().OffsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(Rect().Pivot(), (Vector2{0.5f, 0}));
}

TEST_F(SceneObjectExtensionsTest, StripsAndPinsTakeTheirFixedValues) {
    SceneObjectExtensions::StretchMiddle(*widget, -30);
    EXPECT_EQ(Rect().AnchorMin(), (Vector2{0, 0.5f}));
    EXPECT_EQ(Rect().AnchorMax(), (Vector2{1, 0.5f}));
    EXPECT_EQ(Rect().AnchoredPosition(), (Vector2{0, 0}));
    // Both anchors have the same y, so the height is the difference of the offsets: 0 - (-30) =
    // 30.
    EXPECT_EQ(Rect().GetRect().height, 30);

    // The pivot is set last and keeps the anchored position, so the strip's height is fixed
    // while where it sits depends on the pivot it had before.
    SceneObjectExtensions::StretchTop(*widget, -50);
    EXPECT_EQ(Rect().AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(Rect().AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(Rect().Pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(Rect().GetRect().height, 50);
    // The anchors span the parent's full 400 and both x offsets are 0, so the width equals the
    // parent's.
    EXPECT_EQ(Rect().GetRect().width, 400);

    SceneObjectExtensions::MiddleRight(*widget);
    EXPECT_EQ(Rect().AnchorMin(), (Vector2{1, 0.5f}));
    EXPECT_EQ(Rect().Pivot(), (Vector2{1, 0}));
    // The width is 0 by now, so the pivot step that follows the offsets cannot move them sideways.
    EXPECT_EQ(Rect().OffsetMin().x, 0);
    EXPECT_EQ(Rect().OffsetMax().x, 0);
    SceneObjectExtensions::MiddleLeft(*widget);
    EXPECT_EQ(Rect().AnchorMax(), (Vector2{0, 0.5f}));
    EXPECT_EQ(Rect().Pivot(), (Vector2{0, 0}));
    SceneObjectExtensions::TopCenter(*widget);
    EXPECT_EQ(Rect().AnchorMin(), (Vector2{0.5f, 1}));
    EXPECT_EQ(Rect().AnchorMax(), (Vector2{0.5f, 1}));
    EXPECT_EQ(Rect().GetRect().width, 0);
    EXPECT_EQ(Rect().Pivot(), (Vector2{0.5f, 1}));
}

TEST_F(SceneObjectExtensionsTest, CopyingAStretchedLayoutMakesTheTargetCoverItsParent) {
    auto stretched = world.CreateUIObject("Stretched");
    // This object is given no parent. Its anchors and offsets are relative values, so once copied
    // they stretch the widget over its own 400 x 800 parent.
    SceneObjectExtensions::Stretch(*stretched);
    SceneObjectExtensions::CopyRectTransform(*stretched, *widget);
    EXPECT_EQ(Rect().GetRect(), (Norvale::Scene::Rect{-200, -400, 400, 800}));
}

}  // namespace
