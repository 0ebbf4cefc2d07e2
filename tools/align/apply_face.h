#pragma once
// Face: turns the selected 3D layers so that their fronts look at a target layer.

#include "host/active_comp.h"
#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "tools/align/align_outcome.h"

namespace strata {

// Turns one gathered layer toward the target position (centred space), writing X/Y/Z Rotation
// when useRotation, else Orientation; nothing else. A layer on its target is left as it is.
// A layer whose parent turns or scales it, or was changed before it in this run
// (parentChanged), gets the angles that turn it so in its parent's frame as it stands now; after
// a changed parent its Position is also set so that its anchor stays where it was.
AlignOutcome faceLayer(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& layer,
                       const Vector3& targetPosition, bool useRotation, const ItemSize& comp = {},
                       bool parentChanged = false);

// Gathers the selected 3D visual layers and turns each toward the target entry inside one
// undo group "StrataAlign". No target, or no layer, does nothing and opens no group. Layers
// left unchanged for a reason the user should know are named in one alert.
void applyFace(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
               const SelectedLayer* target);

}  // namespace strata
