/*
 * Checks a seeded random generator for repeatable sequences, bounds and weighting. The seeds are
 * fixed, so the statistical checks see the same draws on every run and their tolerances cannot
 * fail by chance.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(Random, TheSameSeedGivesTheSameSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t x = a.NextU64();
        EXPECT_EQ(x, b.NextU64());
        // Single draws of two seeds may coincide, so one difference among the 100 is enough.
        differs |= x != c.NextU64();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.RangeInt(0, 1000), b.RangeInt(0, 1000));
}

TEST(Random, RangesStayInBoundsAndReachBothEnds) {
    engine::Random r(1);
    // The upper bound is exclusive, so -2 to 3 are six values, and v + 2 maps them to slots 0 to
    // 5.
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) {
        const int v = r.RangeInt(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++seen[v + 2];
    }
    for (int count : seen)
        EXPECT_GT(count, 800) << "each value about 1000 times";
    // An empty or reversed integer range gives its first argument.
    EXPECT_EQ(r.RangeInt(5, 5), 5);
    EXPECT_EQ(r.RangeInt(5, 1), 5);
    // The width of this range is 2^32 - 1, which does not fit in a signed 32-bit integer.
    const int wide = r.RangeInt(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);

    for (int i = 0; i < 1000; ++i) {
        // Float bounds may come in either order.
        const float f = r.RangeFloat(2.0f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        const double u = r.Value01();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    EXPECT_FALSE(r.Chance(0.0));
    EXPECT_TRUE(r.Chance(1.0));
}

TEST(Random, WeightedPickFollowsTheWeightsAndSkipsEmptyOnes) {
    engine::Random r(99);
    // The weights add up to 100, so a weight of 10 should win about 1000 of the 10000 picks.
    const std::vector<int> weights{0, 10, 30, 0, 60};
    std::array<int, 5> counts{};
    for (int i = 0; i < 10000; ++i)
        ++counts[r.WeightedPick(weights)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[3], 0);
    EXPECT_NEAR(counts[1], 1000, 200);
    EXPECT_NEAR(counts[2], 3000, 300);
    EXPECT_NEAR(counts[4], 6000, 300);

    const std::vector<double> odd{-5.0, 0.0, 2.0};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(r.WeightedPick(odd), 2);
    // With no positive weight there is nothing to pick and the result is -1, so a caller must
    // check it before using it as an index.
    EXPECT_EQ(r.WeightedPick(std::vector<int>{0, 0}), -1);
    EXPECT_EQ(r.WeightedPick(std::vector<double>{}), -1);
}

} // namespace
