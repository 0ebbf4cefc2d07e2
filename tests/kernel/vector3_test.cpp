/*
 * Pins down the vector helpers' edge cases: the zero vector's length and normalisation, component
 * indices outside 0 to 2, the cross product's handedness, and the rounding difference between the
 * two divisions.
 */
#include "kernel/vector3.h"

#include <gtest/gtest.h>

namespace strata {
namespace {

TEST(Vector3, LengthOfZeroAndNormalizeOfZero) {
    double len = -1.0;
    EXPECT_EQ(vecLength(vecZero()), 0.0);
    // Normalising zero yields zero and still writes its length, 0; len starts at -1 so that a
    // missing write would show.
    EXPECT_EQ(vecNormalize(vecZero(), &len), vecZero());
    EXPECT_EQ(len, 0.0);
}

TEST(Vector3, ComponentIndexBeyondTwoIsZ) {
    const Vector3 v = vecSet(1, 2, 3);
    EXPECT_EQ(vecComponent(v, 0), 1);
    EXPECT_EQ(vecComponent(v, 1), 2);
    EXPECT_EQ(vecComponent(v, 7), 3);
    EXPECT_EQ(vecComponent(v, -1), 3);
}

TEST(Vector3, CrossFollowsTheRightHandRule) {
    EXPECT_EQ(vecCross(vecSet(1, 0, 0), vecSet(0, 1, 0)), vecSet(0, 0, 1));
    EXPECT_EQ(vecCross(vecSet(0, 1, 0), vecSet(0, 0, 1)), vecSet(1, 0, 0));
}

TEST(Vector3, DivideMultipliesByTheReciprocalWhileDivideInPlaceDivides) {
    // 3 × (1/10) and 3 / 10 differ in the last bit.
    EXPECT_EQ(vecDivide(vecSet(3, 3, 3), 10).x, 3 * (1.0 / 10));
    Vector3 v = vecSet(3, 3, 3);
    EXPECT_EQ(vecDivideInPlace(v, 10).x, 0.3);
    EXPECT_EQ(v.x, 0.3);
}

}  // namespace
}  // namespace strata
