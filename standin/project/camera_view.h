#pragma once
// What a camera layer sees: points of host composition space projected into the composition's
// picture, as a real camera would show them. The camera sits at the origin of its layer-to-world
// matrix and looks along its own +z, x to the right and y down; a point at distance z in front
// of it appears at zoom / z times its offset from the view axis, around the picture's centre.
// Used by tests to check what a viewer sees, independently of how a tool computes it.

#include <array>
#include <optional>

#include "kernel/vector3.h"
#include "standin/project/project.h"

namespace strata::standin {

// A place in the composition's picture, in composition pixels from the top-left corner.
struct PicturePoint {
    double x = 0.0;
    double y = 0.0;
};

// Where the point appears through the camera at the composition's current time; none for a
// point at or behind the camera's plane. The camera must be a camera layer of the composition.
std::optional<PicturePoint> projectThroughCamera(const Item& comp, const Layer& camera,
                                                 const Vector3& worldPoint);

// The four corners of a layer's source rectangle (top-left, top-right, bottom-right,
// bottom-left) in composition space at the composition's current time.
std::array<Vector3, 4> layerCorners(const Project& project, const Item& comp, const Layer& layer);

}  // namespace strata::standin
