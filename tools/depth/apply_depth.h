#pragma once
// Pushing one gathered layer away from a camera along its line of sight, optionally keeping
// its size on screen.

#include "host/active_comp.h"
#include "host/selected_layer.h"
#include "host/suite_handler.h"

namespace strata {

// What became of one layer.
enum class DepthOutcome {
    Changed,
    Refused,    // the host refused a write (for example a Position animated with keyframes)
    NotFinite,  // a new value was not a finite number: nothing was written
    NotRead,    // a value could not be read, so there was nothing to change
};

// Moves the layer's Position by depthOffset along the camera-to-layer line (straight away
// from the viewer without a camera) and, with preserveScreenSize, scales its x and y by the
// ratio of the new and old distances. Writes at the layer's current time; a layer is either
// changed as a whole or left as it was. A layer whose parent turns or scales it, or was changed
// before it in this run (parentChanged), gets the Position that puts its anchor at the new
// place through its parent as it stands now.
DepthOutcome applyDepth(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer* camera,
                        const SelectedLayer& layerRecord, const ItemSize& comp, double depthOffset,
                        bool preserveScreenSize, bool parentChanged = false);

}  // namespace strata
