/*
 * Checks the game's random draws and its position comparison. The draws share one seeded
 * generator, so each random test seeds it first and gives the same result on every run. The
 * comparison tests sit just either side of the tolerance.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"
#include "core/Vectors.h"
#include "engine/base/Random.h"

namespace {

struct IntRange {
    int from, to;
    int lo, hi;  // every value drawn lies in lo..hi, and both ends are drawn
};

class RandomWhole : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomWhole, IncludesTheFirstBoundExcludesTheSecond) {
    eng::Random::seed(7);
    std::set<int> seen;
    // The widest range has 25 values, so 2000 draws make it practically certain that both ends
    // turn up.
    for (int i = 0; i < 2000; ++i) {
        int v = core::randomRange(GetParam().from, GetParam().to);
        ASSERT_GE(v, GetParam().lo);
        ASSERT_LE(v, GetParam().hi);
        seen.insert(v);
    }
    EXPECT_TRUE(seen.count(GetParam().lo));
    EXPECT_TRUE(seen.count(GetParam().hi));
}

// The bounds may run downwards: from -75 to -100 gives -99 to -75, still without the second bound.
// Equal bounds give that one value.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomWhole,
                         ::testing::Values(IntRange{0, 6, 0, 5}, IntRange{-75, -100, -99, -75},
                                           IntRange{3, 4, 3, 3}, IntRange{5, 5, 5, 5}, IntRange{2, -2, -1, 2}));

TEST(RandomReal, BothBoundsIncludedInEitherOrder) {
    eng::Random::seed(3);
    for (int i = 0; i < 2000; ++i) {
        float a = core::randomRange(0.1f, 0.26f), b = core::randomRange(2.0f, -2.0f);
        ASSERT_GE(a, 0.1f);
        ASSERT_LE(a, 0.26f);
        ASSERT_GE(b, -2.0f);
        ASSERT_LE(b, 2.0f);
    }
    EXPECT_EQ(core::randomRange(1.5f, 1.5f), 1.5f);
}

TEST(RandomDraws, SameSeedSameNumbers) {
    // Whole arguments pick the integer overload, and the float literals below the real one.
    eng::Random::seed(11);
    int a = core::randomRange(0, 1000);
    float b = core::randomRange(0.0f, 1.0f);
    eng::Random::seed(11);
    EXPECT_EQ(core::randomRange(0, 1000), a);
    EXPECT_EQ(core::randomRange(0.0f, 1.0f), b);
}

struct SameCase {
    eng::Vec3 a, b;
    bool same;
};

class SamePosition : public ::testing::TestWithParam<SameCase> {};

TEST_P(SamePosition, SquaredDistanceBelowOneInTenBillion) {
    EXPECT_EQ(core::samePosition(GetParam().a, GetParam().b), GetParam().same);
    // Every case has z = 0, so the flat comparison must agree.
    EXPECT_EQ(core::samePosition(GetParam().a.xy(), GetParam().b.xy()), GetParam().same);
}

// 0.000009 squared is 8.1e-11, under the 1e-10 limit; 0.000011 squared is 1.21e-10, over it.
INSTANTIATE_TEST_SUITE_P(Distances, SamePosition,
                         ::testing::Values(SameCase{{1, 2, 0}, {1, 2, 0}, true},
                                           SameCase{{0, 0, 0}, {0.000009f, 0, 0}, true},
                                           SameCase{{0, 0, 0}, {0.000011f, 0, 0}, false},
                                           SameCase{{5, 5, 0}, {5, 5.1f, 0}, false}));

}  // namespace
