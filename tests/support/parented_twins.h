#pragma once
// Parented layers checked against unparented twins: a scene whose layer hangs under parents,
// and the same scene with the layer unparented and given the world placement its parents gave
// it. A tool run on both must leave the layer (and its parents) with the same world anchor and
// axes, as the stand-in's own layer-to-world matrices show, and one undo must restore the
// parented scene.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kernel/matrix4.h"
#include "standin/host/host.h"
#include "standin/scene/scene_reader.h"

namespace strata {

// How a layer is parented: the parents, outermost first, each the parent of the next and the
// last the layer's (scene layer keys for their transform: position, rotations, orientation,
// scale); and whether the innermost is selected too, after the layer.
struct ParentCase {
    std::string name;
    std::vector<standin::Json> parents;
    bool parentSelected = false;
};

// A parent turned 90 degrees in Z, one scaled 50 %, one turned in all three axes, two levels,
// and a layer selected before its also-selected parent. The selected parent is turned by its
// Orientation alone, the stream the tables write, so that a tool turns it exactly where it
// means to.
std::vector<ParentCase> parentCases();

// The ids the parents of a case get: 60 for the outermost, then 61, ...
inline constexpr AEGP_LayerIDVal kFirstParentId = 60;

// The scene with the case's parents added to its composition (3D, anchored at their origin,
// made from the scene's first footage) and the layer parented to the innermost. The layer's
// Position is changed so that its anchor stays where it was in the composition.
standin::Json withParents(const standin::Json& scene, AEGP_LayerIDVal layer,
                          const ParentCase& parentCase);

// The scene with the layer unparented and placed where its parents put it: anchor kept,
// Position at the anchor's world place, Scale the lengths of its world axes, Orientation their
// angles, Rotation 0. A camera or light gets its world origin as Position and its world angles
// as Orientation, with auto-orientation off.
standin::Json unparentedTwin(const standin::Json& scene, AEGP_LayerIDVal layer);

// Where a layer is in its composition: a visual layer's anchor point (a camera's or light's
// origin) and its unit axes.
struct WorldPlacement {
    Vector3 anchor;
    std::array<Vector3, 3> axes;
};
WorldPlacement worldPlacement(const standin::Project& project, AEGP_LayerIDVal layer);

// Anchors within 1e-6 pixels, each axis within 0.06 degrees.
void expectSamePlacement(const WorldPlacement& actual, const WorldPlacement& twin,
                         const std::string& what);

// The largest angle in degrees between the axes of two placements.
double largestAxisAngle(const WorldPlacement& a, const WorldPlacement& b);

// For every case: loads the scene parented by the case into the host, runs the tool, checks the
// layer, its parents and the other layers named end where they end when the tool runs on the
// unparented twin, and that one undo gives back the parented scene as it was.
void expectPlacedLikeTwins(standin::Host& host, const standin::Json& scene, AEGP_LayerIDVal layer,
                           const std::vector<AEGP_LayerIDVal>& others,
                           const std::function<void()>& runTool);

}  // namespace strata
