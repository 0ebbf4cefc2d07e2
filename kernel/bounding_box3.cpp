/*
 * Grows axis-aligned boxes point by point. Each axis interval widens on its own, so after a reset
 * the box spans exactly the points included since.
 */
#include "kernel/bounding_box3.h"

namespace strata {

namespace {

void include(Interval& interval, double v) {
    // Two ifs, not else-if: on an empty interval the first value must set both min and max.
    if (interval.min > v) interval.min = v;
    if (v > interval.max) interval.max = v;
}

double middle(const Interval& interval) {
    return (interval.min + interval.max) * 0.5;
}

}  // namespace

void boxReset(BoundingBox3& box) {
    box = BoundingBox3{};
}

void boxInclude(BoundingBox3& box, const Vector3& p) {
    include(box.x, p.x);
    include(box.y, p.y);
    include(box.z, p.z);
}

Vector3 boxMin(const BoundingBox3& box) {
    return {box.x.min, box.y.min, box.z.min};
}
Vector3 boxMax(const BoundingBox3& box) {
    return {box.x.max, box.y.max, box.z.max};
}

Vector3 boxCenter(const BoundingBox3& box) {
    return {middle(box.x), middle(box.y), middle(box.z)};
}

}  // namespace strata
