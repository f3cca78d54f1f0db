#include <gtest/gtest.h>

#include "engine/math/Affine.h"
#include "engine/math/Quaternion.h"

namespace {

using Engine::Quaternion;
using Engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Quaternion, EulerAnglesSurviveTheRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {0, 0, 270}, {30, 45, 60}, {10, 200, 350}, {80, 10, 20}};
    for (const Vec3 euler : cases) {
        SCOPED_TRACE(::testing::Message() << euler.x << "," << euler.y << "," << euler.z);
        const Quaternion q = Quaternion::FromEuler(euler);
        const Quaternion back = Quaternion::FromEuler(q.ToEuler());
        // Same rotation: both turn a probe vector the same way.
        for (const Vec3 probe : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
            ExpectNear(back.Rotate(probe), q.Rotate(probe));
        }
    }
}

TEST(Quaternion, AnglesApplyAboutZThenXThenY) {
    // Z first turns x to y; X then turns y to z; Y then turns z to x.
    ExpectNear(Quaternion::FromEuler({90, 90, 90}).Rotate({1, 0, 0}), {1, 0, 0});
    ExpectNear(Quaternion::FromEuler({0, 0, 90}).Rotate({1, 0, 0}), {0, 1, 0});
    ExpectNear(Quaternion::FromEuler({0, 90, 0}).Rotate({1, 0, 0}), {0, 0, -1});
}

TEST(Quaternion, NegativeAnglesReadBackInZeroTo360) {
    ExpectNear(Quaternion::FromEuler({0, -90, 0}).ToEuler(), {0, 270, 0});
    EXPECT_FLOAT_EQ(Engine::NormalizeDegrees(-30), 330);
    EXPECT_FLOAT_EQ(Engine::NormalizeDegrees(720), 0);
}

TEST(Affine, InverseUndoesTranslationRotationAndScale) {
    const auto a = Engine::Affine::TRS({10, -5, 2}, Quaternion::FromEuler({20, 40, 60}), {2, 3, 0.5f});
    const Vec3 p{7, 8, 9};
    ExpectNear(a.Inverse().TransformPoint(a.TransformPoint(p)), p);
}

} // namespace
