#pragma once
// Axis-aligned boxes. The empty box has every min at 1e20 and every max at -1e20, so the first
// point included sets both.

#include "kernel/vector3.h"

namespace strata {

struct Interval {
    double min = 1e20;
    double max = -1e20;
    bool operator==(const Interval&) const = default;
};

struct BoundingBox3 {
    Interval x;
    Interval y;
    Interval z;
    bool operator==(const BoundingBox3&) const = default;
};

// Empties the box.
void boxReset(BoundingBox3& box);
// Widens each interval to the point's coordinate on that axis.
void boxInclude(BoundingBox3& box, const Vector3& p);
Vector3 boxMin(const BoundingBox3& box);
Vector3 boxMax(const BoundingBox3& box);
// Midpoint per axis, (min + max) × 0.5; meaningless for an empty box.
Vector3 boxCenter(const BoundingBox3& box);

}  // namespace strata
