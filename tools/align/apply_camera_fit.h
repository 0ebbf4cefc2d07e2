#pragma once
// Fit Camera To Layer: the chosen camera moved straight in front of the selected layer, or of
// the block of all selected layers, at the distance from which it fills the view.

#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "tools/align/align_outcome.h"
#include "tools/align/fit_mode.h"

namespace strata {

// Moves and turns the camera for the reference (grouped: a group reference whose layer is the
// first selected layer's), points its Point of Interest at that layer's Position and turns its
// auto-orientation off; a single layer in "Fit To Comp" is also stretched to fill the view.
// Placements are world placements: a parented camera is placed through its parent, and the
// Point of Interest is the layer's Position taken through the parents of both.
// Camera and layer change together or not at all. A camera entry without a layer (the
// "Default Camera") is left alone: Changed, with nothing written.
AlignOutcome fitCameraToLayer(SuiteHandler& suites, AEGP_PluginID pluginId,
                              const SelectedLayer& camera, const SelectedLayer& reference,
                              bool grouped, FitMode fitMode, double compWidth, double compHeight,
                              double compPixelAspect, bool useRotation);

// Gathers the selected 3D visual layers and fits the camera to them once, inside one undo
// group "StrataAlign". No camera, or no layer, does nothing and opens no group. A camera left
// unchanged is named in one alert.
void applyFitCameraToLayer(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
                           const SelectedLayer* camera, FitMode fitMode);

}  // namespace strata
