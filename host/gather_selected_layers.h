#pragma once
// The selected layers of the active composition as records in centred space.

#include "host/selected_layer.h"
#include "kernel/grow_array.h"
#include "platform/sp_basic_suite.h"

namespace strata {

// Clears layers (and savedTransforms), then appends one record per accepted layer of the
// selection, in selection order; masks, effects and other selected things are skipped.
// Visual layers are always accepted, cameras and lights only when asked; with only3D, 2D
// layers are skipped. Returns 0 when the active item is a composition, whatever was gathered,
// and -1 when none is active (the optional outputs are then not written). Some reads raise
// HostError; the records appended before stay, and the selection is released on every path.
int gatherSelectedLayers(const SPBasicSuite* basicSuite, AEGP_PluginID pluginId,
                         GrowArray<SelectedLayer>& layers, bool only3D, bool includeCameras,
                         bool includeLights, double* compWidth = nullptr,
                         double* compHeight = nullptr, double* compPixelAspect = nullptr,
                         GrowArray<SavedTransform>* savedTransforms = nullptr);

// LayerKind of a host object type: light and camera as such, everything else Visual.
LayerKind gatheredKind(AEGP_ObjectType type);

}  // namespace strata
