#include "platform_if/scene/Quaternion.h"

#include <gtest/gtest.h>

namespace Norvale::Scene {
namespace {

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, AnglesComeBackAsSetWithinOneTurn) {
    const Vector3 angles = GetParam();
    const Vector3 back = Quaternion::Euler(angles).EulerAngles();
    // Compare the rotations, since (x, y, z) and (180 - x, y + 180, z + 180) are the same one.
    const Vector3 probe{0.3f, -0.7f, 0.2f};
    EXPECT_TRUE(
        Vector3::Approximately(Quaternion::Euler(back) * probe, Quaternion::Euler(angles) * probe));
    for (float a : {back.x, back.y, back.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3{0, 0, 45}, Vector3{10, 20, 30},
                                           Vector3{-30, 0, 0}, Vector3{90, 0, 0},
                                           Vector3{0, 270, 0}, Vector3{45, 45, 200}));

TEST(QuaternionTest, ZAloneTurnsInTheScreensPlaneAndReadsBackExactlyEnough) {
    const Quaternion q = Quaternion::Euler(0, 0, 90);
    EXPECT_TRUE(Vector3::Approximately(q * Vector3{1, 0, 0}, {0, 1, 0}));
    const Vector3 back = q.EulerAngles();
    EXPECT_NEAR(back.z, 90, 1e-3f);
    EXPECT_NEAR(back.x, 0, 1e-3f);
    // The order is z, then x, then y: turning x after z differs from the reverse.
    const Vector3 v = Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0};
    EXPECT_TRUE(Vector3::Approximately(v, {0, 0, 1}));
}

}  // namespace
}  // namespace Norvale::Scene
