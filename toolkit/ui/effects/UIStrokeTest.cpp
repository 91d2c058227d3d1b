/*
 * Checks the outline effect at two levels. The plain tests build a bare UIStroke and read its
 * computed steps: their count, offsets and halves. The fixture tests put the effect on an object
 * with a one-character label and read the mesh that the label generates, where the copies come
 * first, in step order, and the text last. Vertex indexes in the expectations follow from that
 * order: six vertices for a whole copy, three for a half. Setters come before GenerateMesh, since
 * a mesh already returned is a separate result.
 */
#include "platform_if/ui/Text.h"
#include "testing/EffectsTestSupport.h"
#include "toolkit/ui/effects/UIStroke.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Effects {
namespace {

using Norvale::UI::Color32;
using Norvale::UI::UIVertex;
using Quadrant = StrokeStepData::Quadrant;
using Testing::Near;

// Owns the object that the label and the effect share. MakeLabel has to run first in a test that
// uses `object`, because it is null until then.
class UIStrokeTest : public Testing::WidgetWorld {
  protected:
    // One character "A", 10 wide and 20 tall, from (-200, 10) to (-190, -10).
    std::shared_ptr<Norvale::UI::Label> MakeLabel() {
        object = Widget({400, 100});
        auto label = object->AddComponent<Norvale::UI::Label>();
        label->SetFontSize(20);
        label->SetText("A");
        return label;
    }
    std::shared_ptr<Norvale::Scene::GameObject> object;
};

// Listing only the halves keeps the tables short; a step missing from `halves` is still checked,
// against Full.
struct StepCase {
    SmoothnessPrecision smoothness;
    std::map<int, Quadrant> halves;  // every other step is Full
};

// Steps at multiples of 45 degrees are whole, and so are all steps for x4 and x8. With 16 steps of
// 22.5 degrees the odd ones are halves. With 24 steps of 15 degrees the whole ones are the
// multiples of 3, so steps 1 and 2 are halves and step 3, at 45 degrees, is not.
TEST(StrokeSteps, HalfCharacterCopiesLieBetweenTheMainDirections) {
    const std::vector<StepCase> cases = {
        {SmoothnessPrecision::x4, {}},
        {SmoothnessPrecision::x8, {}},
        {SmoothnessPrecision::x16,
         {{1, Quadrant::TopRight},
          {3, Quadrant::TopRight},
          {5, Quadrant::BottomRight},
          {7, Quadrant::BottomRight},
          {9, Quadrant::BottomLeft},
          {11, Quadrant::BottomLeft},
          {13, Quadrant::TopLeft},
          {15, Quadrant::TopLeft}}},
        {SmoothnessPrecision::x24,
         {{1, Quadrant::TopRight},
          {2, Quadrant::TopRight},
          {4, Quadrant::TopRight},
          {5, Quadrant::TopRight},
          {7, Quadrant::BottomRight},
          {8, Quadrant::BottomRight},
          {10, Quadrant::BottomRight},
          {11, Quadrant::BottomRight},
          {13, Quadrant::BottomLeft},
          {14, Quadrant::BottomLeft},
          {16, Quadrant::BottomLeft},
          {17, Quadrant::BottomLeft},
          {19, Quadrant::TopLeft},
          {20, Quadrant::TopLeft},
          {22, Quadrant::TopLeft},
          {23, Quadrant::TopLeft}}},
    };
    for (const StepCase& c : cases) {
        UIStroke stroke;
        stroke.SetSmoothness(c.smoothness);
        const auto& steps = stroke.Steps();
        // The enum's numeric value is the number of steps, so the cast gives the expected size.
        // The assertion stops the test before a wrong size could make the loop below meaningless.
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.smoothness));
        for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
            const auto half = c.halves.find(i);
            const Quadrant expected = half == c.halves.end() ? Quadrant::Full : half->second;
            EXPECT_EQ(steps[i].AreaToDisplay(), expected)
                << static_cast<int>(c.smoothness) << " step " << i;
        }
    }
}

// Smoothness is left at its default of 8, so neighbouring steps are 45 degrees apart. A diagonal
// step at distance 2 moves by 2 * 0.7071 = 1.4142 on each axis, which keeps its length at 2.
TEST(StrokeSteps, OffsetsGoClockwiseFromStraightUpAtTheDistance) {
    UIStroke stroke;
    stroke.SetEffectDistance(2);
    const auto& steps = stroke.Steps();
    ASSERT_EQ(steps.size(), 8u);
    const float d = 1.4142135f;
    const float expected[8][2] = {{0, 2},  {d, d},   {2, 0},  {d, -d},
                                  {0, -2}, {-d, -d}, {-2, 0}, {-d, d}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(steps[i].Offset().x, expected[i][0], 1e-5f) << i;
        EXPECT_NEAR(steps[i].Offset().y, expected[i][1], 1e-5f) << i;
    }
}

TEST(StrokeSteps, DistanceIsKeptWithinZeroAndTheMaximum) {
    UIStroke stroke;
    stroke.SetEffectDistance(1000);
    EXPECT_EQ(stroke.EffectDistance(), 600);
    // The steps must be built from the clamped distance, not from the 1000 passed in; step 0
    // points straight up, so its y is the whole distance.
    EXPECT_NEAR(stroke.Steps()[0].Offset().y, 600, 1e-3f);
    stroke.SetEffectDistance(-5);
    EXPECT_EQ(stroke.EffectDistance(), 0);
    // Step 2 of 8 points right, so its x would show a negative distance that had slipped through.
    EXPECT_EQ(stroke.Steps()[2].Offset().x, 0);
}

TEST_F(UIStrokeTest, EightWholeCopiesGoUnderTheCharacter) {
    auto label = MakeLabel();
    auto stroke = object->AddComponent<UIStroke>();
    stroke->SetEffectDistance(2);
    stroke->SetEffectColor({1, 0, 0, 0.5f});
    stroke->SetUseGraphicAlpha(false);
    const auto mesh = label->GenerateMesh();
    // Eight copies of six vertices plus the six of the text: 8 * 6 + 6 = 54. The triangle stream
    // has one index for each vertex, so the index count is the same.
    ASSERT_EQ(mesh.CurrentVertCount(), 54);
    EXPECT_EQ(mesh.CurrentIndexCount(), 54);
    // The first copy is moved up by 2, in the character's own order TL, TR, BR, BR, BL, TL.
    const float up[6][2] = {{-200, 12}, {-190, 12}, {-190, -8}, {-190, -8}, {-200, -8}, {-200, 12}};
    for (int i = 0; i < 6; ++i) {
        // Colour channels become bytes, and the alpha of 0.5 is 127.5 of 255, expected as 128. The
        // label's own alpha plays no part because the graphic alpha is off.
        EXPECT_TRUE(Near(mesh.Vertices()[i].position, up[i][0], up[i][1])) << i;
        EXPECT_EQ(mesh.Vertices()[i].color, (Color32{255, 0, 0, 128}));
    }
    // Copy 2 starts at vertex 2 * 6 = 12, and its top-left corner moves from -200 to -198.
    EXPECT_TRUE(Near(mesh.Vertices()[12].position, -198, 10));  // the third copy, to the right
    // The text itself comes last, unchanged.
    EXPECT_TRUE(Near(mesh.Vertices()[48].position, -200, 10));
    // The text starts at 8 * 6 = 48. It has to be last because later triangles are drawn over
    // earlier ones.
    EXPECT_EQ(mesh.Vertices()[48].color, (Color32{255, 255, 255, 255}));
}

TEST_F(UIStrokeTest, SixteenStepsAddHalfCharactersFacingAwayFromTheText) {
    auto label = MakeLabel();
    auto stroke = object->AddComponent<UIStroke>();
    stroke->SetEffectDistance(2);
    stroke->SetSmoothness(SmoothnessPrecision::x16);
    const auto mesh = label->GenerateMesh();
    // Eight whole copies give 48 vertices and eight halves give 24, so 72 come before the six of
    // the text.
    ASSERT_EQ(mesh.CurrentVertCount(), 72 + 6);
    // Step 0 is whole (6 vertices); step 1, up and to the right, is the top-right half: TL, TR, BR.
    const float o = 2 * 0.38268343f, p = 2 * 0.9238795f;
    // Step 1 is 22.5 degrees clockwise from up, so it moves right by 2 * sin 22.5 (`o`) and up by
    // 2 * cos 22.5 (`p`). It begins at vertex 6, right after the whole step 0.
    EXPECT_TRUE(Near(mesh.Vertices()[6].position, -200 + o, 10 + p));
    EXPECT_TRUE(Near(mesh.Vertices()[7].position, -190 + o, 10 + p));
    EXPECT_TRUE(Near(mesh.Vertices()[8].position, -190 + o, -10 + p));
    // Step 15, up and to the left, is the top-left half: TL, TR, BL. It is the last copy.
    EXPECT_TRUE(Near(mesh.Vertices()[69].position, -200 - o, 10 + p));
    // The last copy takes the three vertices before the text, 69 to 71.
    EXPECT_TRUE(Near(mesh.Vertices()[70].position, -190 - o, 10 + p));
    EXPECT_TRUE(Near(mesh.Vertices()[71].position, -200 - o, -10 + p));
    // Step 5, down and to the right, is the bottom-right half: TR, BL, BR.
    const int start = 6 + 3 + 6 + 3 + 6;
    // Steps 0 to 4 take 24 vertices. Step 5 is at 112.5 degrees, so the larger part `p` goes right
    // and the smaller part `o` goes down.
    EXPECT_TRUE(Near(mesh.Vertices()[start].position, -190 + p, 10 - o));
    EXPECT_TRUE(Near(mesh.Vertices()[start + 1].position, -200 + p, -10 - o));
    EXPECT_TRUE(Near(mesh.Vertices()[start + 2].position, -190 + p, -10 - o));
}

TEST_F(UIStrokeTest, TheOutlineAlphaIsScaledByTheVertexAlpha) {
    auto label = MakeLabel();
    label->SetColor({1, 1, 1, 0.5f});  // alpha 128
    auto stroke = object->AddComponent<UIStroke>();
    stroke->SetEffectColor({0, 0, 1, 0.5f});  // alpha 128
    const auto mesh = label->GenerateMesh();
    // Both alphas are 128, and 128 * 128 / 255 is about 64.25, so 64 remains.
    EXPECT_EQ(mesh.Vertices()[0].color, (Color32{0, 0, 255, 64}));
    stroke->SetUseGraphicAlpha(false);
    // With the graphic alpha off the outline keeps its own 128, however faint the text is.
    EXPECT_EQ(label->GenerateMesh().Vertices()[0].color, (Color32{0, 0, 255, 128}));
}

TEST_F(UIStrokeTest, OnlyWholeCharactersAreOutlined) {
    // Deliberately a free-standing component without an object, for the inactive case.
    UIStroke stroke;
    stroke.SetSmoothness(SmoothnessPrecision::x4);
    // Nine vertices are one whole character and half of another. Each x holds the vertex's index,
    // so a vertex can be recognised after the mesh is rebuilt.
    std::vector<UIVertex> stream(9);
    for (int i = 0; i < 9; ++i) stream[i].position = {static_cast<float>(i), 0, 0};
    Norvale::UI::VertexHelper mesh;
    mesh.AddUIVertexTriangleStream(stream);
    stroke.ModifyMesh(mesh);
    // A component not on an active object does nothing.
    EXPECT_EQ(mesh.CurrentVertCount(), 9);

    auto attached = Widget({10, 10})->AddComponent<UIStroke>();
    attached->SetSmoothness(SmoothnessPrecision::x4);
    attached->ModifyMesh(mesh);
    // Only the first six vertices are copied, four times, but all nine originals are kept after
    // them. The distance is still 0, which does not stop the copies from being made.
    ASSERT_EQ(mesh.CurrentVertCount(), 4 * 6 + 9);
    EXPECT_EQ(mesh.Vertices()[24].position.x, 0);

    Norvale::UI::VertexHelper empty;
    attached->ModifyMesh(empty);
    EXPECT_EQ(empty.CurrentVertCount(), 0);
    attached->SetEnabled(false);
    attached->ModifyMesh(mesh);
    // The mesh now holds five whole characters, so an enabled effect would have made it grow; 33
    // shows that the disabled one left it alone.
    EXPECT_EQ(mesh.CurrentVertCount(), 33);
}

TEST_F(UIStrokeTest, ChangedSettingsAskForANewMeshAndUnchangedOnesDoNot) {
    auto label = MakeLabel();
    auto stroke = object->AddComponent<UIStroke>();
    // Taken after the effect is added, so that requests made by adding it do not count.
    const int before = label->VertexRebuildRequests();
    stroke->SetEffectDistance(3);
    stroke->SetEffectDistance(3);
    stroke->SetSmoothness(SmoothnessPrecision::x8);
    stroke->SetSmoothness(SmoothnessPrecision::x24);
    // Only the first distance and the change to x24 count: the second distance is the same, and x8
    // is already the default.
    EXPECT_EQ(label->VertexRebuildRequests(), before + 2);
    stroke->SetEffectColor({0, 0, 0, 1});
    stroke->SetUseGraphicAlpha(true);
    // These two calls must add two requests, although the flag was already true: unlike the
    // distance and the smoothness, it is not expected to skip an equal value.
    EXPECT_EQ(label->VertexRebuildRequests(), before + 4);
    EXPECT_EQ(stroke->Steps().size(), 24u);
    // Step 6 of 24 is at 90 degrees, so its x is the full distance; the earlier 3 survives the
    // change of smoothness.
    EXPECT_NEAR(stroke->Steps()[6].Offset().x, 3, 1e-5f);
}

}  // namespace
}  // namespace Effects
