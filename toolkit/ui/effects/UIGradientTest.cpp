/*
 * Checks how the gradient tints an image's four corners under each blend mode, axis and offset,
 * and how it treats a mesh without span or a disabled component. Most tests set up the gradient
 * and read the colours back through the image's own mesh generation; the last two hand a mesh
 * straight to ModifyMesh.
 */
#include "platform_if/ui/Image.h"
#include "testing/EffectsTestSupport.h"
#include "toolkit/ui/effects/UIGradient.h"

#include <gtest/gtest.h>

namespace Effects {
namespace {

using Norvale::UI::Color32;

class UIGradientTest : public Testing::WidgetWorld {
  protected:
    UIGradientTest() {
        auto object = Widget({200, 100});
        image = object->AddComponent<Norvale::UI::Image>();
        gradient = object->AddComponent<UIGradient>();
    }
    // The image's quad: (-100, -50), (-100, 50), (100, 50), (100, -50).
    std::vector<Color32> Colours() {
        std::vector<Color32> colours;
        const auto mesh = image->GenerateMesh();
        for (const auto& vertex : mesh.Vertices()) colours.push_back(vertex.color);
        return colours;
    }
    std::shared_ptr<Norvale::UI::Image> image;
    std::shared_ptr<UIGradient> gradient;
};

TEST_F(UIGradientTest, MultipliesAcrossTheWidthByDefault) {
    image->SetColor({1, 0.5f, 0, 1});
    const Color32 black{0, 0, 0, 255};
    // The two left corners read black at 0 and the two right ones white at 1, which leaves the
    // image's own colour; 0.5 becomes 128.
    const Color32 own{255, 128, 0, 255};
    EXPECT_EQ(Colours(), (std::vector<Color32>{black, black, own, own}));
}

TEST_F(UIGradientTest, AnOffsetShiftsWhereEachEndReadsTheGradient) {
    gradient->SetBlendMode(UIGradient::Blend::Override);
    gradient->SetOffset(0.5f);
    const Color32 farEnd = Color32::From(gradient->EffectGradient().Evaluate(0.5f));
    // The near end reads at 0 - 0.5, outside the keys, so the expected colour is taken from the
    // gradient itself.
    const Color32 nearEnd = Color32::From(gradient->EffectGradient().Evaluate(-0.5f));
    EXPECT_EQ(farEnd, (Color32{128, 128, 128, 255}));
    EXPECT_EQ(Colours(), (std::vector<Color32>{nearEnd, nearEnd, farEnd, farEnd}));
}

TEST_F(UIGradientTest, VerticalAddingTintsFromBottomToTop) {
    image->SetColor({0, 0, 0.5f, 0.5f});
    gradient->SetGradientType(UIGradient::Type::Vertical);
    gradient->SetBlendMode(UIGradient::Blend::Add);
    gradient->SetEffectGradient(Norvale::Animation::Gradient({{{1, 0, 0, 1}, 0}, {{0, 1, 0, 1}, 1}},
                                                             {{0.25f, 0}, {0.25f, 1}}));
    // The channels add up: red 1 from the key, blue 0.5 from the image, and alpha 0.5 + 0.25,
    // which comes to 192.
    const Color32 bottom{255, 0, 128, 192};
    const Color32 top{0, 255, 128, 192};
    EXPECT_EQ(Colours(), (std::vector<Color32>{bottom, top, top, bottom}));
}

TEST_F(UIGradientTest, AMeshWithoutSpanReadsTheGradientAtTheNearEnd) {
    gradient->SetBlendMode(UIGradient::Blend::Override);
    gradient->SetOffset(-0.25f);
    Norvale::UI::VertexHelper line;
    // All three vertices share x = 5 while y differs, so the default horizontal axis has no span.
    for (int i = 0; i < 3; ++i) line.AddVert({5, static_cast<float>(i), 0}, {}, {});
    line.AddTriangle(0, 1, 2);
    gradient->ModifyMesh(line);
    // Position 0 minus the offset of -0.25 reads the gradient at 0.25, and 0.25 * 255 = 63.75
    // becomes 64.
    for (const auto& vertex : line.Vertices()) EXPECT_EQ(vertex.color, (Color32{64, 64, 64, 255}));
}

TEST_F(UIGradientTest, ADisabledGradientLeavesTheMesh) {
    gradient->SetEnabled(false);
    Norvale::UI::VertexHelper mesh;
    mesh.AddVert({0, 0, 0}, {1, 2, 3, 4}, {});
    gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh.Vertices()[0].color, (Color32{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Effects
