#pragma once
// Where a layer is in its composition: host composition space (pixels, origin top-left, x
// right, y down, z away from the viewer), row vectors with the translation in row 3, E(a, b, c)
// the Euler rotation of order "xyz", T a translation, S a scaling.
//
//   3D AV or text layer: local = T(-anchor) . S(scale / 100) . E(rx, ry, rz) . E(orientation)
//                                . T(position)
//   2D layer:            the same with z ignored and only the Z Rotation
//   camera or light:     local = E(rx, ry, rz) . E(orientation) . A . T(position), with A the
//                        point-of-interest rotation when auto-orient is on, else the identity
//   world = local . world(parent)

#include "kernel/matrix4.h"
#include "standin/project/composition.h"

namespace strata::standin {

// The rotation whose rows are x, y and f, with f = unit(pointOfInterest - position),
// x = unit((0, 1, 0) x f) and y = f x x; x = (1, 0, 0) when f is vertical. A camera looks
// along its own +z. When the two points coincide there is no direction: the identity.
Matrix4 pointOfInterestRotation(const Vector3& position, const Vector3& pointOfInterest);

// The layer's placement in its parent's space at a time in seconds, values after expressions.
Matrix4 layerLocalMatrix(const Layer& layer, double seconds);

// local . world(parent), up the parent chain. A chain that does not end (which a loaded
// project never has) is cut after as many steps as the composition has layers.
Matrix4 layerToWorld(const Composition& comp, const Layer& layer, double seconds);

}  // namespace strata::standin
