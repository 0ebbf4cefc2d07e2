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

// Whether the selection of the active composition holds a layer that gatherSelectedLayers would
// gather: the selection is read only up to the first such layer, and of each layer only its 3D
// switch and kind. false when no composition is active. Raises HostError as gathering does.
bool isQualifyingLayerSelected(SuiteHandler& suites, AEGP_PluginID pluginId,
                               const GatherOptions& options);

// The layers gatherSelectedLayers would gather, for a tool that sets values outright and needs
// no placement: each record holds the layer, its ID, kind and 3D switch, its current time and
// its source's size (pixelAspect, sourceWidth, sourceHeight); its name, placement and streams
// are not read. Returns as gatherSelectedLayers does, and raises HostError as it does.
int gatherSelectedLayerIdentities(SuiteHandler& suites, AEGP_PluginID pluginId,
                                  GrowArray<SelectedLayer>& layers, const GatherOptions& options,
                                  double* compWidth = nullptr, double* compHeight = nullptr);

}  // namespace strata
