#pragma once
// A layer placed in world space when it has a parent: the host stores its Position and angles
// in the parent's frame (world = local · world(parent)), so a world placement is taken through
// the inverse of the parent's layer-to-world matrix before it is written, and a gathered
// layer's rotation is read from its own world matrix. Host space throughout: composition
// pixels, y down, z away from the viewer, angles as the host's X, Y and Z (order "xyz").

#include <optional>

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/matrix4.h"

namespace strata {

// The layer's parent, or null when it has none or the host does not say.
AEGP_LayerH readLayerParent(SuiteHandler& suites, AEGP_LayerH layer);

// The layer's layer-to-world matrix at the time; nothing when the host refuses it.
std::optional<Matrix4> readLayerToWorld(SuiteHandler& suites, AEGP_LayerH layer,
                                        const A_Time& time);

// The matrix only moves (its linear part is the identity), as a parent that neither turns nor
// scales its children.
bool onlyMoves(const Matrix4& world);

// Gathering's step for a record just read: sets record.parent and, for a visual layer whose
// parents turn or scale it, replaces the record's rotation by its world rotation, searched from
// the angles it holds (its own). Layers without such parents keep their record as it was. No
// read here raises: a parent that cannot be read counts as none.
void readParentPlacement(SuiteHandler& suites, SelectedLayer& record);

// The world rotation (host angles) of a layer-to-world matrix: its axes with the scale divided
// out, searched from start so the angles keep their winding.
Vector3 worldAngles(const Matrix4& world, const Vector3& start);

// How a layer is written. world is the parent's layer-to-world matrix as it stands now when
// the layer must be written in its parent's frame: it has a parent that turns or scales it, or
// one this run changed before it (parentChanged); nothing when it is written as a layer without
// parents (no parent, or a parent that only moves and was not changed). Not readable when the
// host will not give the parent's matrix: the tool then leaves the layer unchanged rather than
// write it as if it had no parent.
struct ParentFrame {
    bool readable = true;
    std::optional<Matrix4> world;
};
ParentFrame parentFrameForWrite(SuiteHandler& suites, AEGP_LayerH parent, const A_Time& time,
                                bool parentChanged);

// The Position (in the parent's frame) that puts the anchor at the world point; not finite
// when the parent's matrix has no inverse, so the tool leaves the layer unchanged.
Vector3 positionInParent(const Vector3& worldPoint, const Matrix4& parentWorld);

// A point of the parent's frame in world space.
Vector3 pointInWorld(const Vector3& localPoint, const Matrix4& parentWorld);

// The layer's own angles that give it the world angles under the parent: E(world) composed with
// the inverse of the parent's rotation (its axes made unit length), searched from start. A parent
// scaled unevenly shears its children; the angles are then those of the nearest rotation.
Vector3 anglesInParent(const Vector3& worldAngles, const Matrix4& parentWorld,
                       const Vector3& start);

}  // namespace strata
