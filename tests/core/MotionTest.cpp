/*
 * Checks the two easing helpers: smoothDamp, whose velocity the caller keeps and passes back in
 * each step, and moveTowards, which covers a fixed distance per call.
 */
#include <gtest/gtest.h>

#include "core/Motion.h"

namespace {

TEST(SmoothDamp, ApproachesTargetWithoutOvershoot) {
    float v = 0, x = 0;
    float last = 0;
    for (int i = 0; i < 120; ++i) {
        x = core::smoothDamp(x, 2.5f, v, 0.2f, 1.0f / 60);
        EXPECT_GE(x, last);
        EXPECT_LE(x, 2.5f);
        last = x;
    }
    EXPECT_NEAR(x, 2.5f, 1e-3f);
}

TEST(SmoothDamp, GroundedSmoothingReachesRunSpeedWithinAFewFrames) {
    float v = 0, x = 0;
    // The smoothing time of 0.01 s is shorter than one frame of about 0.0167 s.
    for (int i = 0; i < 4; ++i) x = core::smoothDamp(x, 2.5f, v, 0.01f, 1.0f / 60);
    EXPECT_NEAR(x, 2.5f, 1e-3f);
}

TEST(SmoothDamp, OvershootLandsOnTargetAndStops) {
    // At this speed one frame would cover about 0.83, well past 0.1.
    float v = 50.0f;  // moving fast toward a target just ahead
    float x = core::smoothDamp(0.0f, 0.1f, v, 0.2f, 1.0f / 60);
    EXPECT_FLOAT_EQ(x, 0.1f);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(SmoothDamp, ZeroDtChangesNothing) {
    float v = 1.5f;
    EXPECT_FLOAT_EQ(core::smoothDamp(1.0f, 2.0f, v, 0.2f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(v, 1.5f);
}

TEST(MoveTowards, LandsExactlyOnTarget) {
    eng::Vec3 p{0, 0, 0}, t{1, 1, 0};
    int steps = 0;
    while (!eng::approxEqual(p, t)) {
        p = core::moveTowards(p, t, 0.1f);
        ASSERT_LT(++steps, 100);
    }
    // The last step is shorter than 0.1, so it must stop exactly on the target.
    EXPECT_TRUE(p.exactlyEquals(t));
    EXPECT_EQ(steps, 15);  // sqrt(2) / 0.1 rounded up
}

TEST(MoveTowards, ScaleShrinksToZero) {
    eng::Vec3 s{3, 3, 3};
    s = core::moveTowards(s, {}, 1.5f);
    EXPECT_NEAR(s.length(), std::sqrt(27.0f) - 1.5f, 1e-5f);
}

}  // namespace
