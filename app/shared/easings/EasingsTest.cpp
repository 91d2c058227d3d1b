/*
 * Compares the easing curves and their interpolation helpers with values worked out by hand. A
 * table drives the single-argument curves within a small tolerance. The helpers are checked for
 * exact equality, which works because their inputs and results are exact in binary floating point.
 */
#include "app/shared/easings/Easings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Norvale::Easings {
namespace {

// One row of the table. The plain function pointer fits because every listed curve takes and
// returns a single float.
struct CurveCase {
    std::string Name;
    float (*Curve)(float);
    float T;
    float Expected;
};

// Values worked from the curves' definitions; the float tolerance covers the constants' rounding.
TEST(EasingsTest, CurvesAtTheirTellingPoints) {
    // The combined curves rescale t within their half: QuadInOut at 0.25 runs QuadIn at 0.5 and
    // halves the 0.25 to 0.125, while CubicInOut at 0.75 runs CubicOut at 0.5 and gives 0.5 + 0.5
    // * 0.875. CircIn uses 0.6 because the root of 1 - 0.36 is exactly 0.8 on paper.
    const std::vector<CurveCase> cases{
        {"Linear", Linear, 0.25f, 0.25f},
        {"QuadIn", QuadIn, 0.5f, 0.25f},
        {"QuadIn unclamped", QuadIn, 2.0f, 4.0f},
        {"QuadOut", QuadOut, 0.5f, 0.75f},
        {"CubicIn", CubicIn, 0.5f, 0.125f},
        {"CubicOut at 0", CubicOut, 0.0f, 0.0f},
        {"CubicOut", CubicOut, 0.5f, 0.875f},
        {"QuartIn", QuartIn, 0.5f, 0.0625f},
        {"QuartOut", QuartOut, 0.5f, 0.9375f},
        {"QuintIn", QuintIn, 0.5f, 0.03125f},
        {"QuintOut", QuintOut, 0.5f, 0.96875f},
        {"SineIn at 1", SineIn, 1.0f, 1.0f},
        {"SineIn", SineIn, 0.5f, 1.0f - std::cos(0.7853982f)},
        {"SineOut", SineOut, 0.5f, std::sin(0.7853982f)},
        {"ExpoIn at 0", ExpoIn, 0.0f, 1.0f / 1024.0f},
        {"ExpoIn at 1", ExpoIn, 1.0f, 1.0f},
        {"ExpoOut at 1", ExpoOut, 1.0f, 1.0f - 1.0f / 1024.0f},
        {"ExpoOut at 0", ExpoOut, 0.0f, 0.0f},
        {"CircIn", CircIn, 0.6f, 0.2f},
        {"CircOut", CircOut, 0.4f, 0.8f},
        {"BackIn at 1", BackIn, 1.0f, 1.0f},
        {"BackIn dips", BackIn, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {"BackOut at 0", BackOut, 0.0f, 0.0f},
        {"BackOut at 1", BackOut, 1.0f, 1.0f},
        {"QuadInOut", QuadInOut, 0.25f, 0.125f},
        {"CubicInOut at the middle", CubicInOut, 0.5f, 0.5f},
        {"CubicInOut", CubicInOut, 0.75f, 0.5f + 0.5f * 0.875f},
        {"QuartInOut", QuartInOut, 0.25f, 0.5f * 0.0625f},
        {"QuintInOut", QuintInOut, 1.0f, 1.0f},
        {"SineInOut", SineInOut, 0.5f, 0.5f},
        {"ExpoInOut at 0", ExpoInOut, 0.0f, 0.5f / 1024.0f},
        {"CircInOut", CircInOut, 0.5f, 0.5f},
        {"BackInOut", BackInOut, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.Curve(c.T), c.Expected, 2e-6f) << c.Name;
    }
}

TEST(EasingsTest, InterpolationClampsTAndTheRawCurvesDoNot) {
    EXPECT_EQ(FromTo(10.0f, 20.0f, 1.5f, Linear), 20.0f);
    EXPECT_EQ(FromTo(10.0f, 20.0f, -1.0f, Linear), 10.0f);
    EXPECT_EQ(FromTo(10.0f, 20.0f, 0.5f, QuadIn), 12.5f);
    // The second argument is a distance, not an end value: 10 + 0.5 * -4 = 8.
    EXPECT_EQ(FromDist(10.0f, -4.0f, 0.5f, Linear), 8.0f);
    EXPECT_EQ(FromDist(10.0f, 4.0f, 3.0f, Linear), 14.0f);
    EXPECT_EQ(QuadIn(2.0f), 4.0f);
}

TEST(EasingsTest, VectorsAndQuaternionsEaseEachComponent) {
    // QuadIn(0.5) is 0.25, so each component covers a quarter of its way: y goes from 10 to 12.5
    // and z from -2 to -1.
    const auto v = FromTo(Scene::Vector3(0, 10, -2), Scene::Vector3(4, 20, 2), 0.5f, QuadIn);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 12.5f);
    EXPECT_EQ(v.z, -1.0f);
    // t = 2 is clamped to 1, so the full distance is added: 1 + 4 = 5 for y.
    const auto d = FromDist(Scene::Vector3(1, 1, 1), Scene::Vector3(2, 4, 8), 2.0f, Linear);
    EXPECT_EQ(d.y, 5.0f);
    const auto q =
        FromTo(Scene::Quaternion{0, 0, 0, 1}, Scene::Quaternion{1, 0, 0, 0}, 0.5f, Linear);
    // Halfway between the two, x and w are both 0.5, a quaternion of length about 0.71.
    EXPECT_EQ(q.x, 0.5f);
    EXPECT_EQ(q.w, 0.5f) << "not normalised";
    const auto qd =
        FromDist(Scene::Quaternion{0, 0, 0, 1}, Scene::Quaternion{2, 0, 0, -1}, 0.5f, Linear);
    EXPECT_EQ(qd.x, 1.0f);
    EXPECT_EQ(qd.w, 0.5f);
}

TEST(EasingsTest, InOutSplitsAtTheMiddleGiven) {
    // 0.125 is half of the first section, which ends at 0.75, so the result is half of that.
    EXPECT_EQ(InOut(0.25f, 0.75f, 0.125f, Linear, Linear), 0.375f);
    // At the split the Out curve starts from its own 0 and yields 0.75. The two halves use
    // different curves here, yet both would meet at this value.
    EXPECT_EQ(InOut(0.25f, 0.75f, 0.25f, QuadIn, Linear), 0.75f)
        << "the middle itself runs the Out curve";
    // (1 - 0.25) / 0.75 is 1, so an uneven split still ends at exactly 1.
    EXPECT_EQ(InOut(0.25f, 0.75f, 1.0f, Linear, Linear), 1.0f);
}

}  // namespace
}  // namespace Norvale::Easings
