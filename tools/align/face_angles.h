#pragma once
// The angles that turn a layer's front toward a point, computed in centred space.

#include <optional>

#include "kernel/vector3.h"

namespace strata {

// A layer closer than this to its target is not turned.
inline constexpr double kFaceCoincidence = 0.0001;

// Host angles (X, Y, Z, degrees, order "xyz") that turn a layer standing at position so that
// its front looks at target: a tilt about x, then a turn about y, re-expressed as three angles.
// A target straight above gives (-90, 0, 0), straight below (90, 0, 0). Nothing when the two
// points are closer than kFaceCoincidence.
std::optional<Vector3> faceAngles(const Vector3& position, const Vector3& target);

}  // namespace strata
