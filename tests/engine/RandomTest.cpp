// The game's seeded random generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/base/Random.h"

namespace {

using eng::Random;

// Each case draws 5000 times over at most 25 values, so a value that can come up is all but sure
// to be seen, and the fixed seed makes the outcome repeatable. Equal bounds are the exception to
// the excluded second one: range(5, 5) gives 5.
TEST(Random, WholeNumbersIncludeTheFirstBoundAndExcludeTheSecond) {
    struct Case {
        int a, b, lowest, highest;
    } cases[] = {
        {1, 3, 1, 2},
        {0, 4, 0, 3},
        {-75, -100, -99, -75},  // counts downwards
        {3, 0, 1, 3},
        {0, 1, 0, 0},
        {5, 5, 5, 5},
        {-2, 2, -2, 1},
    };
    Random::seed(42);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range(" << c.a << ", " << c.b << ")");
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) seen.insert(Random::range(c.a, c.b));
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1);  // every value comes up
    }
}

// The distance between these bounds is 4294967295, too large for an int, so a span worked out in
// int would overflow. The second bound must stay excluded in both directions.
TEST(Random, TheWidestWholeRangeStaysInside) {
    Random::seed(7);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        int w = Random::range(INT_MAX, INT_MIN);
        EXPECT_GT(w, INT_MIN);
    }
}

TEST(Random, RealsStayWithinBothBoundsInEitherOrder) {
    Random::seed(3);
    // Both start on the wrong side of the range, so the first draw replaces them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::range(0.1f, 0.26f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.26f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float w = Random::range(3.0f, 1.0f);
        ASSERT_GE(w, 1.0f);
        ASSERT_LE(w, 3.0f);
    }
    // The draws reach out to both ends.
    EXPECT_LT(lo, 0.1001f);
    // The last 0.0001 of a range 0.16 wide is one part in 1600, so about 12 of the 20000 draws
    // should land there.
    EXPECT_GT(hi, 0.2599f);
    EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    // Seeding inside the lambda starts the sequence afresh on each call. Whole and real draws
    // alternate, so the comparison covers both kinds taken from one sequence.
    auto draws = [](uint64_t seed) {
        Random::seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::range(0, 1000)));
            out.push_back(Random::range(-1.0f, 1.0f));
        }
        return out;
    };
    EXPECT_EQ(draws(123), draws(123));
    EXPECT_NE(draws(123), draws(124));
    Random::seed(9);
    EXPECT_EQ(Random::currentSeed(), 9u);
    // Fixed for every machine and standard library: the first draws of seed 1.
    Random::seed(1);
    EXPECT_EQ(Random::next(), 0x910A2DEC89025CC1ull);
}

}  // namespace
