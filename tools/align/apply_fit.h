#pragma once
// Fit To View By Scaling and Fit To View By Translating: the selected 3D layers, alone or as
// one block, fitted to the chosen camera's view.

#include "host/active_comp.h"
#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "tools/align/align_outcome.h"
#include "tools/align/fit_mode.h"
#include "tools/align/fit_result.h"

namespace strata {

// Writes one layer's result at time: Position moved by the centred difference W - P (x in the
// composition's pixels), the angles set to A on X/Y/Z Rotation or on Orientation, Scale
// multiplied by F. Everything is read first; nothing is written unless every new value is
// finite; a refused write puts back what was written. A layer whose parent turns or scales it,
// or was changed before it in this run (parentChanged), gets the Position and angles that put
// its anchor at W and turn it to A through its parent as it stands now.
AlignOutcome writeFitResult(SuiteHandler& suites, AEGP_PluginID pluginId,
                            const SelectedLayer& layer, const Vector3& p, const FitResult& fit,
                            const ItemSize& comp, bool useRotation, const A_Time& time,
                            bool parentChanged = false);

// One layer fitted against its reference (itself, or the group reference of a block).
AlignOutcome fitLayerByScaling(SuiteHandler& suites, AEGP_PluginID pluginId,
                               const SelectedLayer& camera, const SelectedLayer& reference,
                               const SelectedLayer& layer, FitMode fitMode, double compWidth,
                               double compHeight, double compPixelAspect, bool useRotation,
                               bool parentChanged = false);
AlignOutcome fitLayerByTranslating(SuiteHandler& suites, AEGP_PluginID pluginId,
                                   const SelectedLayer& camera, const SelectedLayer& reference,
                                   const SelectedLayer& layer, FitMode fitMode, double compWidth,
                                   double compHeight, double compPixelAspect, bool useRotation,
                                   bool parentChanged = false);

// Gathers the selected 3D visual layers (more than one make one block) and fits each inside
// one undo group "StrataAlign". No camera, or no layer, does nothing and opens no group.
// Layers left unchanged are named in one alert.
void applyFitByScaling(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
                       const SelectedLayer* camera, FitMode fitMode);
void applyFitByTranslating(SuiteHandler& suites, AEGP_PluginID pluginId, bool useRotation,
                           const SelectedLayer* camera, FitMode fitMode);

}  // namespace strata
