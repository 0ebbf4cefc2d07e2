/*
 * Checks BoundingBox3: a reset box holds the inverted extremes ±1e20, so the first included point
 * sets both ends, and later points widen each axis on its own.
 */
#include "kernel/bounding_box3.h"

#include <gtest/gtest.h>

namespace strata {
namespace {

TEST(BoundingBox3, EmptyBoxHasItsMinAboveItsMax) {
    BoundingBox3 box;
    boxInclude(box, {1, 2, 3});
    boxReset(box);
    EXPECT_EQ(boxMin(box), vecFill(1e20));
    EXPECT_EQ(boxMax(box), vecFill(-1e20));
}

TEST(BoundingBox3, FirstPointSetsBothEnds) {
    BoundingBox3 box;
    boxInclude(box, {1, 2, 3});
    EXPECT_EQ(boxMin(box), vecSet(1, 2, 3));
    EXPECT_EQ(boxMax(box), vecSet(1, 2, 3));
    EXPECT_EQ(boxCenter(box), vecSet(1, 2, 3));
}

TEST(BoundingBox3, GrowsPerAxisAndCentresBetweenTheEnds) {
    BoundingBox3 box;
    for (const Vector3& p : {vecSet(-1, 5, 0), vecSet(3, -5, 2), vecSet(0, 0, 10)}) {
        boxInclude(box, p);
    }
    EXPECT_EQ(boxMin(box), vecSet(-1, -5, 0));
    EXPECT_EQ(boxMax(box), vecSet(3, 5, 10));
    // Each centre coordinate is midway between the ends: (-1 + 3) / 2 = 1, (-5 + 5) / 2 = 0, (0 +
    // 10) / 2 = 5.
    EXPECT_EQ(boxCenter(box), vecSet(1, 0, 5));
}

}  // namespace
}  // namespace strata
