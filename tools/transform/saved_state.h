#pragma once
// Save State and Restore State: the transform values of the selected 3D layers (visual layers,
// cameras and lights) kept in memory, and written back onto the same layers later.

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/grow_array.h"
#include "tools/transform/layer_outcome.h"

namespace strata {

// One layer's saved values: as the user saw them (after expressions), and the streams' own
// values (before expressions), which Restore writes back so that an expression is not added
// again. Cameras and lights have no Scale: theirs is neither read nor written.
struct SavedState {
    SavedTransform shown;
    SavedTransform beforeExpressions;
};

// Replaces the list with the selected 3D layers' values, in selection order; an empty
// selection empties it. Saving changes nothing in the project, so it opens no undo group.
// Layers whose values could not be read are left out and named in one alert. A save that a
// host error stops leaves the list as it was.
void saveState(SuiteHandler& suites, AEGP_PluginID pluginId, GrowArray<SavedState>& saved);

// Writes the saved values back onto the selected 3D layers that were saved (matched by layer
// ID, the first record winning), in one undo group "StrataTransform". Nothing is opened when
// no layer is selected or nothing was saved. Layers left unchanged are named in one alert.
void restoreState(SuiteHandler& suites, AEGP_PluginID pluginId, const GrowArray<SavedState>& saved);

// Writes one saved state onto a layer; the values it replaces are read first, so a refused
// write puts back the layer.
LayerOutcome restoreLayer(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer& layer,
                          const SavedState& state);

}  // namespace strata
