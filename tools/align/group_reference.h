#pragma once
// Several selected layers fitted as one block: the block's reference record, and the way back
// from the block's new placement to each member's.

#include "host/selected_layer.h"
#include "kernel/grow_array.h"
#include "tools/align/fit_result.h"

namespace strata {

// With more than one layer, fills group with the block of all their corners, measured in the
// first layer's unscaled frame: its transform is that frame (rotation held in centred form,
// scale 1) moved to the middle of the box's front face, its size the box's width and height,
// its centre offset 0. Returns false and leaves group alone for one layer or none.
bool buildGroupReference(const GrowArray<SelectedLayer>& layers, SelectedLayer& group);

// The result computed for the group reference, re-expressed for one member layer so that the
// layer keeps its place within the block.
FitResult expressThroughGroup(const SelectedLayer& layer, const SelectedLayer& reference,
                              const FitResult& groupResult);

}  // namespace strata
