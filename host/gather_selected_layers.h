#pragma once
// The selected layers of the active composition as records in centred space.

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/grow_array.h"

namespace strata {

// What gathering keeps besides the visual layers, which it always keeps.
struct GatherOptions {
    bool only3D = false;  // 2D layers are skipped
    bool includeCameras = false;
    bool includeLights = false;
};

// Clears layers (and savedTransforms), then appends one record per accepted layer of the
// selection, in selection order; masks, effects and other selected things are skipped. Each
// record names its parent, and a layer whose parents turn or scale it holds its world rotation.
// Returns 0 when the active item is a composition, whatever was gathered, and -1 when none is
// active (the optional outputs are then not written). Some reads raise HostError; the records
// appended before stay, and the selection is released on every path.
int gatherSelectedLayers(SuiteHandler& suites, AEGP_PluginID pluginId,
                         GrowArray<SelectedLayer>& layers, const GatherOptions& options,
                         double* compWidth = nullptr, double* compHeight = nullptr,
                         double* compPixelAspect = nullptr,
                         GrowArray<SavedTransform>* savedTransforms = nullptr);

}  // namespace strata
