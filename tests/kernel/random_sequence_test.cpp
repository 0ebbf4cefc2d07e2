/*
 * Checks RandomSequence. drawInteger advances an explicit state and returns integers below 10^9.
 * drawRandom scales the same draws by 1e-9 into floats and continues its own kept sequence when
 * given seed 0. The tests also cover shufflePartner's choice of index and shuffleIndices'
 * repeatable permutation, which takes one seeded draw and then one draw per step.
 */
#include "kernel/random_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace strata {
namespace {

TEST(RandomSequence, WorkedDraws) {
    RandomSequence fresh;
    EXPECT_EQ(drawInteger(fresh, 0), 533923850);

    RandomSequence s;
    EXPECT_EQ(drawInteger(s, 1), 769620352);
    // Here the kept seed is the draw divided by 1000, truncated: 769620352 → 769620.
    EXPECT_EQ(s.keptSeed, 769620);
    EXPECT_EQ(drawInteger(s, 0), 275793090);
    EXPECT_EQ(drawInteger(s, 1000), 230425850);

    const float value = drawRandom(1);
    // The float is the integer draw times 1e-9.
    EXPECT_EQ(value, static_cast<float>(769620352 * 1e-9));
    EXPECT_NEAR(value, 0.7696204, 5e-8);
    EXPECT_EQ(drawRandom(0), static_cast<float>(275793090 * 1e-9));
}

TEST(RandomSequence, SeedZeroContinuesFromTheKeptSeed) {
    drawRandom(1);
    const float chained = drawRandom(0);
    // Seeding with that kept seed reproduces the draw that seed 0 continued to.
    EXPECT_EQ(drawRandom(769620), chained);
}

TEST(RandomSequence, SameFirstSeedGivesTheSameSequence) {
    std::vector<float> first;
    std::vector<float> second;
    for (std::vector<float>* run : {&first, &second}) {
        run->push_back(drawRandom(123456));
        for (int i = 0; i < 20; ++i) {
            run->push_back(drawRandom(0));
        }
    }
    EXPECT_EQ(first, second);
    for (const float v : first) {
        EXPECT_TRUE(v >= 0.0F && v <= 1.0F);
    }
}

TEST(RandomSequence, ExtremeSeedsWrapWithoutOverflow) {
    // abs(seed) + 161803398 passes 2^31 - 1, and abs of the most negative value is itself.
    for (const std::int32_t seed :
         {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
          2000000000, -1985680250}) {
        RandomSequence s;
        // Even at these seeds the result stays in [0, 10^9).
        const std::int32_t mj = drawInteger(s, seed);
        EXPECT_GE(mj, 0) << seed;
        EXPECT_LT(mj, 1000000000) << seed;
    }
}

TEST(RandomSequence, ShufflePartnerStaysWithinZeroToI) {
    struct Case {
        float draw;
        int i;
        int partner;
    };
    // Each case matches i minus floor(draw × (i + 1)), e.g. 3 - floor(0.25 × 4) = 2. A draw of
    // exactly 1.0 gives i itself.
    const Case cases[] = {{0.0F, 3, 3}, {0.2F, 3, 3}, {0.25F, 3, 2}, {0.99F, 3, 0},
                          {1.0F, 3, 3}, {0.5F, 1, 0}, {1.0F, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(shufflePartner(c.draw, c.i), c.partner) << c.draw << " " << c.i;
    }
    // 999999971 × 1e-9 rounds to 1.0F as a float, while 999999970 stays below it, so the 1.0 cases
    // can occur.
    EXPECT_EQ(static_cast<float>(999999971 * 1e-9), 1.0F);
    EXPECT_LT(static_cast<float>(999999970 * 1e-9), 1.0F);
}

IndexArray identityOrder(int n) {
    IndexArray a(0, 10);
    for (int i = 0; i < n; ++i) {
        a.append(i);
    }
    return a;
}

std::vector<int> contents(const IndexArray& a) {
    return {a.begin(), a.end()};
}

TEST(RandomSequence, ShuffleIsARepeatablePermutationOfItsSeed) {
    IndexArray a = identityOrder(30);
    shuffleIndices(a, 1000);
    IndexArray b = identityOrder(30);
    shuffleIndices(b, 1000);
    EXPECT_EQ(contents(a), contents(b));
    // With 30 items, seed 1000 does move something, and the sort shows that nothing is lost or
    // repeated.
    EXPECT_NE(contents(a), contents(identityOrder(30)));
    std::vector<int> sorted = contents(a);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, contents(identityOrder(30)));
}

TEST(RandomSequence, ShuffleDrawsOncePerStepAfterSeeding) {
    for (const int n : {0, 1, 5}) {
        IndexArray a = identityOrder(n);
        shuffleIndices(a, 4242);
        const float next = drawRandom(0);

        // Replays the shuffle's draws: one seeded draw, then one for each index from 1 to n - 1.
        // For n = 0 that is the seeded draw alone.
        drawRandom(4242);
        for (int i = 1; i < n; ++i) {
            drawRandom(0);
        }
        EXPECT_EQ(next, drawRandom(0)) << n;
        if (n <= 1) {
            // Zero or one item has nothing to swap, so the order is unchanged.
            EXPECT_EQ(contents(a), contents(identityOrder(n)));
        }
    }
}

}  // namespace
}  // namespace strata
