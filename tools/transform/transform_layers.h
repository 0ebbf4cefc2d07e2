#pragma once
// Transform by values: the selected 3D visual layers moved, turned and scaled by typed amounts
// about one pivot, in one undo group "StrataTransform".

#include "host/active_comp.h"
#include "host/selected_layer.h"
#include "host/suite_handler.h"
#include "kernel/grow_array.h"
#include "tools/transform/layer_outcome.h"
#include "tools/transform/transform_geometry.h"

namespace strata {

inline constexpr const char* kTransformUndoName = "StrataTransform";

// Gathers the selected 3D visual layers and changes each about the pivot: pivotList's entry
// pivotIndex, or their common centre when the index names none (-1 for "Common Center"). All
// changes are computed on the records before the undo group opens; with no layer nothing is
// opened or written. Layers left unchanged are named in one alert.
void applyTransform(SuiteHandler& suites, AEGP_PluginID pluginId,
                    const GrowArray<SelectedLayer>& pivotList, int pivotIndex,
                    const TransformAmounts& amounts);

// Writes one layer's change at its current time: Position moved (x in composition pixels), the
// angles split between Rotation and Orientation as amounts.useRotation says, Scale multiplied
// by the factors. Computed from the values after expressions and written onto the values before
// them; every value is read before the first write, and a refused write puts back the layer.
// A layer whose parent turns or scales it, or was changed before it in this run
// (parentChanged), gets the Position and angles that put its anchor and axes where the change
// takes them, through its parent as it stands now; its Scale is still multiplied.
LayerOutcome transformLayer(SuiteHandler& suites, AEGP_PluginID pluginId,
                            const SelectedLayer& layer, const LayerChange& change,
                            const TransformAmounts& amounts, const ItemSize& comp,
                            bool parentChanged = false);

}  // namespace strata
