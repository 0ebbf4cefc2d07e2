#pragma once
// The value of one layer stream: a constant, or keyframes (linear between them, held before
// the first and after the last). A stream may carry an expression, modelled as a fixed offset
// that reads after expressions include and reads before expressions do not. One-number
// streams keep their number in x, with y and z at 0.

#include <optional>
#include <vector>

#include "kernel/vector3.h"

namespace strata::standin {

struct Keyframe {
    double time = 0.0;  // seconds of composition time
    Vector3 value;
    bool operator==(const Keyframe&) const = default;
};

struct Stream {
    Vector3 value;                      // the constant; not used while there are keyframes
    std::vector<Keyframe> keyframes;    // times strictly increasing
    std::optional<Vector3> expression;  // the offset the expression adds
    bool operator==(const Stream&) const = default;
};

bool hasKeyframes(const Stream& stream);

// The value at a time in seconds, before or after the expression.
Vector3 streamValueAt(const Stream& stream, double seconds, bool preExpression);

}  // namespace strata::standin
