#pragma once
// Reset: chosen transform properties of the selected 3D visual layers back to their starting
// values, in one undo group "StrataTransform". The values are set outright, before
// expressions, as resetting a property does.

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "tools/transform/layer_outcome.h"

namespace strata {

// The four groups of the Reset frame.
struct ResetChoice {
    bool anchor = false;    // Anchor Point to the centre of the layer's source
    bool position = false;  // Position to the composition's centre, z 0
    bool rotation = false;  // X, Y and Z Rotation and Orientation to 0
    bool scale = false;     // Scale to 100 %
};

// Gathers the selected 3D visual layers and resets each; with no layer nothing is opened or
// written. A run with every group off still makes its (empty) undo group. Layers left
// unchanged are named in one alert.
void applyReset(SuiteHandler& suites, AEGP_PluginID pluginId, const ResetChoice& choice);

// Sets the chosen streams of one layer, anchor first and scale last; the values they replace
// are read first, so a refused write puts back the layer.
LayerOutcome resetLayer(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& layer,
                        double compWidth, double compHeight, const ResetChoice& choice);

}  // namespace strata
